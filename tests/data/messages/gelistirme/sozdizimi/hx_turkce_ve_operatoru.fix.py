yas = int(input("Yaş: "))
if yas >= 18 and yas < 65:
    print("Çalışma yaşındasınız.")
else:
    print("Çalışma yaşı dışındasınız.")
