puanlar = [67, 92, 45, 78, 88, 53]
print("Girilen puanlar:", puanlar)

sirali = puanlar.sort()
print("Sıralı puanlar:", sirali)
print("En düşük puan:", sirali[0])
print("En yüksek puan:", sirali[-1])
print("Aradaki fark:", sirali[-1] - sirali[0])
