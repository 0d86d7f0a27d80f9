kisi = {"ad": "Ali", "soyad": "Yılmaz", "yas": 0}
kisi["yas"] = int(input("Yaşınız: "))
for anahtar, deger in kisi.items():
    print(anahtar, "->", deger)
