yas = int(input("Yaşınız: "))
if yas >= 18 yas <= 65:
    print("Çalışma yaşındasınız.")
elif yas < 18:
    print("Henüz çok gençsiniz.")
else:
    print("Emeklilik yaşındasınız.")
