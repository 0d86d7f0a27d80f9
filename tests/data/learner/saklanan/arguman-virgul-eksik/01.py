print("Kırtasiye hesap makinesi")
adet = int(input("Kaç defter alacaksınız? "))
fiyat = int(input("Bir defterin fiyatı (TL): "))

toplam = adet * fiyat
if adet >= 5:
    print("5 ve üzeri alışverişte %10 indirim!")
    toplam = toplam * 0.9

print("Ödenecek toplam:" toplam, "TL")
