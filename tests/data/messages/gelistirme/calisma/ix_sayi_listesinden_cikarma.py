sayilar = [4, 8, 15, 16, 23, 42]
print("Sayılar:", sayilar)
silinecek = input("Hangi sayıyı silmek istersiniz? ")
sayilar.remove(silinecek)
print("Yeni liste:", sayilar)
print("Toplam:", sum(sayilar))
