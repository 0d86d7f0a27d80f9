isim = input("Adınız: ")
soyad = input("Soyadınız: ")
tam = isim + " " + soyad
print("Merhaba", tam)
print("Adınız", len(tam), "karakter")
