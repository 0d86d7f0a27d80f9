dakika = int(input("Toplam dakika: "))
saat = dakika // 60
kalan = dakika % 60
print(str(saat) + " saat " + str(kalan) + " dakika")
