ad = input("Ad: ")
telefon = "05321234567"
print(ad, "kişisinin numarası:", telefon)
print("Numara", len(str(telefon)), "haneli")
print("Son dört hane:", str(telefon)[-4:])
