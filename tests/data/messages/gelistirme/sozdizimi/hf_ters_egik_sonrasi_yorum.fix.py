ad = input("Ad: ")
bolum = input("Bölüm: ")
kart = "Öğrenci: " + ad + \
       " / Bölüm: " + bolum
print(kart)
print("=" * len(kart))
