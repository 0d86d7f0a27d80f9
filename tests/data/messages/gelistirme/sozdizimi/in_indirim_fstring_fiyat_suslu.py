fiyat = float(input("Fiyat: "))
if fiyat > 100:
    indirimli = fiyat * 0.9
    print(f"İndirimli fiyat: {indirimli:.2f}} TL")
else:
    print(f"Fiyat: {fiyat} TL, indirim yok")
