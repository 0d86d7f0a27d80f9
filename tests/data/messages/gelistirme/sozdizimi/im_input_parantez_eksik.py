yas = int(input("Yaşınızı girin: ")
if 0 < yas < 13:
    print("Çocuk bileti: 20 TL")
elif 13 <= yas < 65:
    print("Tam bilet: 50 TL")
elif yas >= 65:
    print("Yaşlı bileti: 25 TL")
else:
    print("Geçersiz yaş")
