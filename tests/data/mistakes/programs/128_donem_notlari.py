dersler = {"Matematik": [80, 90], "Fizik": [60, 75], "Tarih": [95, 85]}
genel = []
for ders, notlar in dersler.items():
    ort = sum(notlar) / 2
    genel.append(ort)
    print(ders, ":", ort)
print("Genel ortalama:", sum(genel) / len(genel))
