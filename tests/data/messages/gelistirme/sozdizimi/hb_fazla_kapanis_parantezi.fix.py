fiyat = float(input("Ürünün fiyatı: "))
indirimli = fiyat * 0.8
print(f"İndirimli fiyat: {indirimli:.2f} TL")
