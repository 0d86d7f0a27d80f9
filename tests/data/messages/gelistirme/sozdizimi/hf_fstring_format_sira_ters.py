urunler = {"kalem": 7.5, "defter": 32.25, "silgi": 4}
print("ÜRÜN      FİYAT")
for ad, fiyat in urunler.items():
    print(f"{ad:<10}{:fiyat.2f} TL")
print(f"Toplam: {sum(urunler.values()):.2f} TL")
