sicakliklar = [12, 15, 9, 18, 21, 17, 14]
ort = sum(sicakliklar / len(sicakliklar)
print("Haftalık ortalama sıcaklık:", round(ort, 1))
sicak_gun = 0
for s in sicakliklar:
    if s > ort:
        sicak_gun += 1
print("Ortalamadan sıcak gün sayısı:", sicak_gun)
