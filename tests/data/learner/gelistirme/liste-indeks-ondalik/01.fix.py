boylar = [172, 160, 185, 168, 177, 159, 181]

sirali = sorted(boylar)
ortanca = sirali[len(sirali) // 2]
ortalama = sum(boylar) / len(boylar)

print("Sıralı boylar:", sirali)
print("Ortanca boy:", ortanca)
print("Ortalama boy:", round(ortalama, 1))
