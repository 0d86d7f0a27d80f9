print("Alışveriş listesi oluşturalım (3 ürün).")
dosya = open("alisveris.txt", "r")
for i in range(3):
    urun = input("Ürün: ")
    dosya.write(urun + "\n")
dosya.close()

dosya = open("alisveris.txt")
icerik = dosya.read()
dosya.close()
print("Kaydedilen liste:")
print(icerik)
