sicakliklar = [21, 23, 19, 25, 22]
ortalama = sum(sicakliklar) / len(sicakliklar)
print("Haftalık ortalama sıcaklık:", ortalama)
print("En yüksek:", max(sicakliklar))
