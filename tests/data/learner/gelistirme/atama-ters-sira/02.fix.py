ad = input("Adınız: ")
soyad = input("Soyadınız: ")
tam_ad = ad + " " + soyad
print("Tam adınız:", tam_ad)
print("Adınızda", len(ad), "harf var.")
kullanici_adi = ad.lower() + "." + soyad.lower()
print("Kullanıcı adınız:", kullanici_adi)
print("E-posta adresiniz:", kullanici_adi + "@okul.edu.tr")
