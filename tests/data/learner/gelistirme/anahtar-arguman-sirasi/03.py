puanlar = [56, 89, 72, 95, 61, 78]

sirali = sorted(reverse=True, puanlar)
print("Büyükten küçüğe:", sirali)

print("İlk üç puan:")
for i in range(3):
    print(i + 1, ".", sirali[i])

toplam = sum(puanlar)
print("Sınıf ortalaması:", toplam / len(puanlar))
