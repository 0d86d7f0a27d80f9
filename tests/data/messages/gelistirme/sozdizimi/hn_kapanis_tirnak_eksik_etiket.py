ad = input("Adın: ")
bakiye = 1500
harcama = int(input("Harcama: "))
kalan = bakiye - harcama
print("Müşteri: " + ad)
print("Kalan bakiye: + str(kalan) + " TL")
