# Haftalık sıcaklık ortalaması
gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"]
sicakliklar = [18.5, 21.0, 19.5, 23.0, 25.5, 27.0, 24.0]

def ortalama_bul(degerler):
    toplam = 0
    for d in degerler:
        toplam += d
    return toplam / len(degerler)

def en_sicak_gun(gun_listesi, degerler):
    en_yuksek = degerler[0]
        indeks = 0
    for i in range(1, len(degerler)):
        if degerler[i] > en_yuksek:
            en_yuksek = degerler[i]
            indeks = i
    return gun_listesi[indeks], en_yuksek

ort = ortalama_bul(sicakliklar)
print(f"Haftalık ortalama: {ort:.2f} °C")

gun, derece = en_sicak_gun(gunler, sicakliklar)
print("En sıcak gün:", gun, "-", derece, "°C")

print("Ortalamanın üstündeki günler:")
for g, s in zip(gunler, sicakliklar):
    if s > ort:
        fark = s - ort
        print(f"  {g}: {s} (+{fark:.1f})")
