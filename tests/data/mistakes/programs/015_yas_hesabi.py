import datetime

bugun = datetime.date(2024, 5, 17)
dogum_yili = 2008
yas = bugun.year - dogum_yili
print("Yaşınız:", yas)
if yas >= 18:
    print("Ehliyet alabilirsiniz")
else:
    print("Ehliyet için", 18 - yas, "yıl beklemelisiniz")
