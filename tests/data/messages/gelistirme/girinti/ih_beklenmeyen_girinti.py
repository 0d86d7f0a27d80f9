ad = input("Adınız: ")
soyad = input("Soyadınız: ")
  tam_ad = ad + " " + soyad
print("Tam adınız:", tam_ad)
print("Baş harfler:", ad[0] + "." + soyad[0] + ".")
