puanlar = [85, 90 78, 62, 95]
print("Puanlar:", puanlar)
print("Ortalama:", sum(puanlar) / len(puanlar))
esik = int(input("Geçme notu: "))
gecenler = [p for p in puanlar if p >= esik]
print("Geçen sayısı:", len(gecenler))
