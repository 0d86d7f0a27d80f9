ad = input("Adınız: ")
dogum_yili = int(input("Doğum yılınız: "))
print(f"Merhaba {ad, hoş geldin!")

yas = 2025 - dogum_yili
print("Bu yıl", yas, "yaşına giriyorsun.")
if yas >= 18:
    print("Ehliyet alabilirsin.")
else:
    kalan = 18 - yas
    print("Ehliyet için", kalan, "yıl beklemelisin.")
