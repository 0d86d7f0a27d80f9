def yas_sor():
    yas = int(input("Yaşınız: "))
    while yas < 0:
        yas = int(input("Yaş negatif olamaz, tekrar girin: "))
    return yas

print("Emeklilik hesaplayıcı")
kalan_yil = 65 - yas_sor()
if kalan_yil > 0:
    print("Emekliliğe", kalan_yil, "yıl kaldı.")
else:
    print("Emeklilik yaşına ulaştınız.")
