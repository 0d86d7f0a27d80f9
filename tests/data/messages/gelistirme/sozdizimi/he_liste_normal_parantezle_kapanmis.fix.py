sayilar = [3, 8, 1, 9, 4]
print("En büyük:", max(sayilar))
print("En küçük:", min(sayilar))
print("Toplam:", sum(sayilar))
print("Ortalama:", sum(sayilar) / len(sayilar))
