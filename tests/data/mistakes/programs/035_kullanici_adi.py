# girdi: Zeynep Kaya
ad_soyad = input("Adınız ve soyadınız: ")
parcalar = ad_soyad.split()
kullanici = parcalar[0].lower() + "." + parcalar[1].lower()
print("Kullanıcı adınız:", kullanici)
print("Baş harfler:", parcalar[0][0] + parcalar[1][0])
