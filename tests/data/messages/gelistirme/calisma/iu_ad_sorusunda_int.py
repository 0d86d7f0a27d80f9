yas = int(input("Yaşınız: "))
ad = int(input("Adınız: "))
if yas >= 18:
    print(ad, "oy kullanabilirsiniz.")
else:
    print(ad, "henüz oy kullanamazsınız.")
