from datetime import date
bugun = date.today()
bayram = date(2030, 04, 23)
kalan = (bayram - bugun).days
print("23 Nisan'a", kalan, "gün kaldı.")
