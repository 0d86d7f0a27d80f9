boylar = [1.65, 1,05, 1.80, 1.58]
ort = sum(boylar) / len(boylar)
print("Ortalama boy:", round(ort, 2), "m")
print("Görüşürüz!")
