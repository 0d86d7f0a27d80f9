yas = int(input("Yaşınız: "))
if yas < 13:
    print("Çocuk bileti: 20 TL")
else:
    print("Tam bilet: 40 TL")
