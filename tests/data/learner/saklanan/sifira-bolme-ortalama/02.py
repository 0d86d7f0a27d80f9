puanlar = {"Ayşe": 45, "Bora": 38, "Cemre": 49, "Doruk": 30}
gecme_notu = int(input("Geçme notu kaç? "))

gecenler = []
for ad in puanlar:
    if puanlar[ad] >= gecme_notu:
        gecenler.append(puanlar[ad])

print("Sınava giren:", len(puanlar))
print("Geçen:", len(gecenler))
print("Geçenlerin ortalaması:", sum(gecenler) / len(gecenler))
