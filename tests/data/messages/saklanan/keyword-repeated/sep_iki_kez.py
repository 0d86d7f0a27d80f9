ad = input("Adınız: ")
soyad = input("Soyadınız: ")
print(ad, soyad, sep=" ", sep="-")
