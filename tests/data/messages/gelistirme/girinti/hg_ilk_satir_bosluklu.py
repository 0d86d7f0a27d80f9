 isim = input("Adınız: ")
soyisim = input("Soyadınız: ")
tam_ad = isim + " " + soyisim
print("Merhaba", tam_ad)
print("Adınız", len(tam_ad), "karakter")
