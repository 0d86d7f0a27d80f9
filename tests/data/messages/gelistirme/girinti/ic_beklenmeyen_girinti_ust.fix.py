ad = input("Adınız: ")
soyad = input("Soyadınız: ")
tam_ad = ad + " " + soyad
print("Hoş geldiniz,", tam_ad)
print("Adınız", len(tam_ad), "karakter")
