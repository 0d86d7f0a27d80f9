# girdi: 2008
import datetime

dogum_yili = int(input("Doğum yılınız: "))
bugun = datetime.date(2025, 3, 1)
yas = bugun.year - dogum_yili
print(f"{bugun.year} yılında {yas} yaşındasınız")
yirmi = datetime.date(dogum_yili + 20, 1, 1)
fark = yirmi - bugun
print("20 yaşına", fark.days, "gün var")
