print("Ehliyet başvuru kontrolü")
ad = input("Adınız: ")
yas = input("Yaşınızı girin: ")

if yas >= 18:
    print(ad, "ehliyet başvurusu yapabilir.")
else:
    print(ad, "henüz başvuru yapamaz.")
    print("Beklemeniz gereken yıl:", 18 - yas)

print("Başvuru sistemi kapanıyor.")
