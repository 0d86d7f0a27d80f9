ogrenciler = ["Ali", "Ayşe", "Can"]
puanlar = [70, 85, 90]
karne = {isim: puan for isim, puan in zip(ogrenciler, puanlar)}
aranan = input("Öğrenci adı: ")
if aranan in karne:
    print(aranan, "notu:", karne[aranan])
else:
    print("Böyle bir öğrenci yok.")
