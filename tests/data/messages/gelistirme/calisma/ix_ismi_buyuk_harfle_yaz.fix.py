ad = input("Adınız: ")
soyad = input("Soyadınız: ")
soyad = soyad.upper()
print(f"Hoş geldiniz, {ad} {soyad}!")
