sayilar = [5, 8, 2]
yeni = int(input("Başa eklenecek sayı: "))
sayilar.insert(0, yeni)
print("Yeni liste:", sayilar)
print("İlk eleman:", sayilar[0])
print("Eleman sayısı:", len(sayilar))
