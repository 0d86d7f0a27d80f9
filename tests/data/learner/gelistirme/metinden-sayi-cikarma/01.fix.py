print("İndirim kuponu hesaplama")
fiyat = input("Ürünün fiyatı (TL): ")
kupon = 20
indirimli = float(fiyat) - kupon
print("Kupon sonrası fiyat:", indirimli, "TL")
if indirimli < 50:
    print("Kargo ücreti 10 TL eklenir.")
else:
    print("Kargo bedava!")
