print("Kayıt ekranı")
input("Adınız: ") = ad
print("Kaydedildi:", ad)
