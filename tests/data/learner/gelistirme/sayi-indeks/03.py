numara = 2023154
print("Öğrenci numarası:", numara)
giris_yili = numara[:4]
sira = numara % 1000
print("Giriş yılı:", giris_yili)
print("Sıra numarası:", sira)
if sira > 100:
    print("Kalabalık bir dönemde kayıt olmuş.")
