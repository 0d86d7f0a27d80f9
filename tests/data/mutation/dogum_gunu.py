# Doğum günü hesaplayıcı
from datetime import date

ad = input("Adınız: ")
yil = int(input("Doğum yılınız: "))
ay = int(input("Doğum ayınız: "))
gun = int(input("Doğum gününüz: "))

bugun = date.today()
dogum = date(yil, ay, gun)
yas = bugun.year - dogum.year
if (bugun.month, bugun.day) < (dogum.month, dogum.day):
    yas -= 1
print("Merhaba " + ad + ", " + str(yas) + " yaşındasınız.")

siradaki = date(bugun.year, ay, gun)
if siradaki < bugun:
    siradaki = date(bugun.year + 1, ay, gun)
kalan = (siradaki - bugun).days
if kalan == 0:
    print("İyi ki doğdunuz " + ad + "!")
else:
    print("Doğum gününüze " + str(kalan) + " gün var.")

gun_adlari = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"]
print("Doğduğunuz gün: " + gun_adlari[dogum.weekday()])
yasanan_gun = (bugun - dogum).days
print("Bugüne kadar " + str(yasanan_gun) + " gün yaşadınız.")
