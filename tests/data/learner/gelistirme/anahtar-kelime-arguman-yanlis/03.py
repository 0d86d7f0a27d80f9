notlar = [72, 95, 58, 81, 67]
sirali = sorted(notlar, reversed=True)
print("Notlar büyükten küçüğe:", sirali)
print("En yüksek üç not:")
for i in range(3):
    print(i + 1, ".", sirali[i])
print("Sınıf ortalaması:", sum(notlar) / len(notlar))
print("Öğrenci sayısı:", len(notlar))
