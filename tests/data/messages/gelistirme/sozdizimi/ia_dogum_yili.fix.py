dogum_yili = int(input("Doğum yılınız: "))
simdiki_yil = 2024
yaş = simdiki_yil - dogum_yili
print("Yaşınız:", yaş)
print("10 yıl sonra", yaş + 10, "yaşında olacaksınız")
