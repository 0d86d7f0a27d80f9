import datetime

sinav = datetime.date(2024, 6, 15)
bugun = datetime.date(2024, 5, 20)
kalan = sinav - bugun
print("Sınava", kalan.days, "gün kaldı")
hafta = kalan.days // 7
print("Yani", hafta, "hafta", kalan.days % 7, "gün")
