puanlar = []
for i in range(3):
    p = int(input("Puan: "))
    puanlar.append(p)
print("En yüksek puan:", max(puanlar))
print("En düşük puan:", min(puanlar))
