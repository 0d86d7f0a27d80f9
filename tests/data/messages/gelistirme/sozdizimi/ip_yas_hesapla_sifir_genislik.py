dogum_yili = int(input("Doğum yılın: "))
yas​ = 2024 - dogum_yili
print("Yaşın yaklaşık", yas)
if yas >= 18:
    print("Reşitsin.")
