ad = input("Adınız: ")
soyad = input("Soyadınız: ")
soyad = soyad.toUpperCase()
print(f"Hoş geldiniz, {ad} {soyad}!")
