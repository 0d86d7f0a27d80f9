ad = input("Ad: ")
soyad = input("Soyad: ")
tam_ad = ad + " " soyad
print("Tam adın:", tam_ad)
print("Baş harfler:", ad[0] + "." + soyad[0] + ".")
