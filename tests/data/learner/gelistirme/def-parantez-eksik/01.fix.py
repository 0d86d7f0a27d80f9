def menu_goster():
    print("1 - Bakiye sorgula")
    print("2 - Para yatır")
    print("3 - Çıkış")


bakiye = 250
menu_goster()
secim = input("Seçiminiz: ")
if secim == "1":
    print("Bakiyeniz:", bakiye, "TL")
elif secim == "2":
    miktar = int(input("Yatırılacak miktar: "))
    bakiye = bakiye + miktar
    print("Yeni bakiyeniz:", bakiye, "TL")
else:
    print("Çıkış yapılıyor.")
