tarih = input("Doğum tarihiniz (gg.aa.yyyy): ")
yil = int(tarih[6:])
yas = 2024 - yil
print("Yaşınız yaklaşık", yas)
