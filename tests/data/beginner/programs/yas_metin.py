# Kullanıcının yaşını sayıya çeviriyoruz
yas = "on iki"
yeni_yas = int(yas) + 1
print("Gelecek yıl", yeni_yas, "yaşında olacaksın")
