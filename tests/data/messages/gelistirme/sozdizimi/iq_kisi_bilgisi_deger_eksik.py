kisi = {"ad": "Ali", "soyad": "Yılmaz", "yas"}
kisi["yas"] = int(input("Yaşınız: "))
for anahtar, deger in kisi.items():
    print(anahtar, "->", deger)
