ad = input("Ad: ")
soyad = input("Soyad: ")
tam_ad = ad + " " + soyad
print("Tam adınız:", tam_ad)
