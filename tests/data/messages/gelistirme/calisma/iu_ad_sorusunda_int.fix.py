yas = int(input("Yaşınız: "))
ad = input("Adınız: ")
if yas >= 18:
    print(ad, "oy kullanabilirsiniz.")
else:
    print(ad, "henüz oy kullanamazsınız.")
