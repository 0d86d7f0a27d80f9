# Yarışma sonuçları
puanlar = {"Ece": 88, "Berk": 95, "Derya": 79}
birinci = max(puanlar, key=puanlar.get)
print("Birinci:", birinci, "-", puanlar[birinci], "puan")
print("En düşük puan:", min(puanlar.values()))
