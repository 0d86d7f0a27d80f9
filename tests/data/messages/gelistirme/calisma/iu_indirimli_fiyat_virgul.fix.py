fiyat = float(input("Ürünün fiyatı (TL): ").replace(",", "."))
indirim = 0.15
yeni_fiyat = fiyat * (1 - indirim)
print(f"İndirimli fiyat: {yeni_fiyat:.2f} TL")
