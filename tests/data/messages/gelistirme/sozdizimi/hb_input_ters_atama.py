input("Adınız: ") = ad
soyad = input("Soyadınız: ")
print(f"Hoş geldiniz {ad} {soyad}!")
