yas = int(input("Yaş: "))
if yas >= 18 ve yas < 65:
    print("Çalışma yaşındasınız.")
else:
    print("Çalışma yaşı dışındasınız.")
