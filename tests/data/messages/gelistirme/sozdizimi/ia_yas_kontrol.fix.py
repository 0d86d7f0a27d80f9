yas = int(input("Yaşınızı girin: "))
if yas >= 18:
    print("Reşitsiniz, oy kullanabilirsiniz.")
else:
    kalan = 18 - yas
    print("Oy kullanmak için", kalan, "yıl beklemelisiniz.")
