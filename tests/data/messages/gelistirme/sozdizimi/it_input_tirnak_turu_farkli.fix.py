ad = input("Adınız: ")
soyad = input("Soyadınız: ")
print("Hoş geldiniz", ad, soyad)
