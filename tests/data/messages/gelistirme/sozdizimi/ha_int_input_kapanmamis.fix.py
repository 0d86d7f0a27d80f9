dogum_yili = int(input("Doğum yılınız: "))
simdiki_yil = 2024
yas = simdiki_yil - dogum_yili
print(f"Bu yıl {yas} yaşına giriyorsunuz.")
