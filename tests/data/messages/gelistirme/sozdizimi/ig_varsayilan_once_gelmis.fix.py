def indirim_uygula(fiyat, oran=10):
    indirim = fiyat * oran / 100
    return fiyat - indirim

while True:
    try:
        fiyat = float(input("Ürün fiyatını girin: "))
        break
    except ValueError:
        print("Geçerli bir fiyat girin!")

print(f"İndirimli fiyat: {indirim_uygula(fiyat):.2f} TL")
print(f"Yüzde 25 indirimle: {indirim_uygula(fiyat, 25):.2f} TL")
