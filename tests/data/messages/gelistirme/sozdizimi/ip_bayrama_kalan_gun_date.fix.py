from datetime import date
bugun = date.today()
bayram = date(2030, 4, 23)
kalan = (bayram - bugun).days
print("23 Nisan'a", kalan, "gün kaldı.")
