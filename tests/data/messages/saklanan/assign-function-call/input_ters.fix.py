print("Kayıt ekranı")
ad = input("Adınız: ")
print("Kaydedildi:", ad)
