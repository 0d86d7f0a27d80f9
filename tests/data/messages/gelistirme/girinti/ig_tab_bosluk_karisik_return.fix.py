def yas_kontrol(yas, sinir=18):
    if yas >= sinir:
        return "reşit"
    return "reşit değil"

while True:
    try:
        yas = int(input("Yaşınız: "))
        break
    except ValueError:
        print("Sayı girin.")
print(f"Durum: {yas_kontrol(yas)}")
print(f"21 sınırına göre: {yas_kontrol(yas, 21)}")
