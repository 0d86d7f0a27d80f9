yas = int(input("Yaşınız: "))
if yas >= 18 and <= 65:
    print("Çalışma yaşındasınız.")
else:
    print("Çalışma yaşı dışındasınız.")
