# girdi: Hasan | 1990 | Bursa
ad = input("Adınız: ")
dogum = int(input("Doğum yılınız: "))
sehir = input("Şehriniz: ")
yas = 2024 - dogum
print("Merhaba " + ad + "!")
print(sehir + " şehrinde yaşıyorsunuz ve " + str(yas) + " yaşındasınız.")
