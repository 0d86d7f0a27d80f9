yas = int(input("Yaş: "))
if yas >= 18:
    print("Oy kullanabilirsin")
else:
    print("Oy kullanmak için", 18 - yas, "yıl beklemelisin")
