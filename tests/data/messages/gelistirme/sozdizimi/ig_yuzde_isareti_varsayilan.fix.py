def kdv_ekle(fiyat, kdv=0.20):
    return fiyat + fiyat * kdv

while True:
    try:
        fiyat = float(input("KDV hariç fiyat: "))
        break
    except ValueError:
        print("Fiyatı sayı olarak girin.")
print(f"KDV dahil: {kdv_ekle(fiyat):.2f} TL")
print(f"Yüzde 10 KDV ile: {kdv_ekle(fiyat, 0.10):.2f} TL")
