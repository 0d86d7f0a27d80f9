ad = input("Adınızı girin: )
dogum_yili = int(input("Doğum yılınız: "))
yas = 2024 - dogum_yili
print("Merhaba", ad)
print("2024 yılında", yas, "yaşındasınız.")
if yas >= 18:
    print("Ehliyet başvurusu yapabilirsiniz.")
else:
    print("Ehliyet için", 18 - yas, "yıl beklemelisiniz.")
