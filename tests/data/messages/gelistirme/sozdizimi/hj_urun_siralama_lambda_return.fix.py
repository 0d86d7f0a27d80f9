# Ürünleri fiyata ve stoğa göre sıralama
urunler = [
    ("Klavye", 450, 12),
    ("Fare", 180, 30),
    ("Monitör", 3200, 5),
    ("Kulaklık", 650, 0),
    ("Webcam", 900, 8),
]

fiyata_gore = sorted(urunler, key=lambda u: u[1])
print("Fiyata göre (ucuzdan pahalıya):")
for ad, fiyat, stok in fiyata_gore:
    print(f"  {ad:<10} {fiyat:>6} TL")

stoga_gore = sorted(urunler, key=lambda u: u[2], reverse=True)
print("\nStoğa göre (çoktan aza):")
for ad, fiyat, stok in stoga_gore:
    durum = "TÜKENDİ" if stok == 0 else f"{stok} adet"
    print(f"  {ad:<10} {durum}")

stok_degeri = sum(fiyat * stok for _, fiyat, stok in urunler)
print("\nToplam stok değeri:", stok_degeri, "TL")
