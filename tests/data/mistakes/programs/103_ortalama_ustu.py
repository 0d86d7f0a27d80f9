notlar = [55, 78, 92, 40, 66, 85]
ortalama = sum(notlar) / len(notlar)
print("Ortalama:", round(ortalama, 2))
ustunde = []
for n in notlar:
    if n > ortalama:
        ustunde.append(n)
print("Ortalamanın üstündekiler:", ustunde)
