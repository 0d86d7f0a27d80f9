# Kimlik bilgileri
ad = input("Adınız: ")
sehir = input("Şehriniz: ")
print("Adınız:", ad)
print("Şehriniz:", sehir)
