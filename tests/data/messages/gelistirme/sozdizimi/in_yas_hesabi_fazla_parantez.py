yas = int(input("Yaşınızı girin: ")))
dogum_yili = 2024 - yas
print("Doğum yılınız:", dogum_yili)
if yas >= 18:
    print("Reşitsiniz.")
