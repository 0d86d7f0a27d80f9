isimler = ["Ali", "Veli", "Selin"]
puanlar = [70, 45, 90]
for isim, puan in zip(isimler, puanlar):
    if puan >= 50:
        print(isim, puan, "geçti")
    else:
        print(isim, puan, "kaldı")
