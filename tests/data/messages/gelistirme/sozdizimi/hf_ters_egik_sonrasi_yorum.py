ad = input("Ad: ")
bolum = input("Bölüm: ")
kart = "Öğrenci: " + ad + \  # devam ediyor
       " / Bölüm: " + bolum
print(kart)
print("=" * len(kart))
