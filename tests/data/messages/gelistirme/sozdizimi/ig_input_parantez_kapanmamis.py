while True:
    try:
        adet = int(input("Kaç adet alacaksınız? ")
        break
    except ValueError:
        print("Adet tam sayı olmalı.")
birim = 12.5
print(f"Toplam tutar: {adet * birim:.2f} TL")
