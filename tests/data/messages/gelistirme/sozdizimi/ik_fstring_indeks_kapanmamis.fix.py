sehirler = []
for i in range(3):
    sehirler.append(input("Şehir adı: "))
sehirler.sort()
print(f"Alfabetik ilk şehir: {sehirler[0]}")
print(f"Alfabetik son şehir: {sehirler[-1]}")
