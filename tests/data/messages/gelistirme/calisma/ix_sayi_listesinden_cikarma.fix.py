sayilar = [4, 8, 15, 16, 23, 42]
print("Sayılar:", sayilar)
silinecek = int(input("Hangi sayıyı silmek istersiniz? "))
sayilar.remove(silinecek)
print("Yeni liste:", sayilar)
print("Toplam:", sum(sayilar))
