# Alışveriş sepeti programı
fiyatlar = {
    "elma": 12.5,
    "ekmek": 7.0,
    "süt": 24.75,
    "peynir": 95.0,
    "çay": 60.0
}

sepet = []
toplam = 0

while True:
    urun = input("Ürün adı (bitirmek için q): ").strip().lower()
    if urun == "q":
        break
    if urun not in fiyatlar:
        print("Bu ürün bulunamadı:", urun)
        continue
    adet = int(input("Adet: "))
    tutar = fiyatlar[urun] * adet
    sepet.append((urun, adet, tutar))
    toplam += tutar

print("\n--- FİŞ ---")
for urun, adet, tutar in sepet:
    print(f"{urun:10} x{adet:<3} {tutar:8.2f} TL")
if toplam > 200:
    indirim = toplam * 0.1
    print(f"%10 indirim: -{indirim:.2f} TL")
    toplam -= indirim
print(f"Ödenecek tutar: {toplam:.2f} TL")
