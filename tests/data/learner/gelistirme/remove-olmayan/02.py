sayılar = [4, 8, 15, 16, 23, 42]
print("Liste:", sayılar)
silinecek = input("Silmek istediğiniz sayı: ")
sayılar.remove(silinecek)
print("Yeni liste:", sayılar)
print("Kalan eleman sayısı:", len(sayılar))
print("Yeni toplam:", sum(sayılar))
print("Yeni ortalama:", sum(sayılar) / len(sayılar))
