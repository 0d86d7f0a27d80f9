notlar = [85, 70, 92,
          64, 78]
          55, 81]
ortalama = sum(notlar) / len(notlar)
print("Not sayısı:", len(notlar))
print("Ortalama:", round(ortalama, 2))
