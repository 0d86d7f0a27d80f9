while True:
    try:
        secim = int(input("1) Çay 2) Kahve: "))
        break
    except ValueError:
        print("1 veya 2 girin.")
if secim == 1:
    fiyat = 10
elif:
    fiyat = 25
print(f"Ödenecek tutar: {fiyat} TL")
