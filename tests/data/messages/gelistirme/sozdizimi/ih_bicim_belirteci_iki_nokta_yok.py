urun = input("Ürün: ")
fiyat = float(input("Fiyat: "))
indirimli = fiyat * 0.85
print(f"{urun} normal fiyat: {fiyat:.2f} TL")
print(f"{urun} indirimli fiyat: {indirimli .2f} TL")
