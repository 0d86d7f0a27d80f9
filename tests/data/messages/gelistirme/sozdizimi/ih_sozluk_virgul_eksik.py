urun = {
    "ad": "Defter"
    "fiyat": 24.5,
    "stok": 40
}
adet = int(input("Kaç adet? "))
tutar = urun["fiyat"] * adet
print(f"{adet} adet {urun['ad']}: {tutar:.2f} TL")
print(f"Kalan stok: {urun['stok'] - adet}")
