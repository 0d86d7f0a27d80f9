veri = "18.5;21.0;16.5;19.0;23.5"
sicakliklar = []

for parca in veri.split(";"):
    sicakliklar.append(float(parca))
en_dusuk = min(sicakliklar)

print("Ölçüm sayısı:", len(sicakliklar))
print("En düşük sıcaklık:", en_dusuk)
print("En yüksek sıcaklık:", max(sicakliklar))
