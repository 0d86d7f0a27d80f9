urun = input("Ürün: ")
miktar = int(input("Miktar: "))
fis = "FİŞ
Ürün: " + urun + "\nMiktar: " + str(miktar)
print(fis)
print("-" * 15)
