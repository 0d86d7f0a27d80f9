ad = input("Adınız: ")
soyad = input("Soyadınız: ")
print(f"Hoş geldiniz {ad} {soyad}!")
