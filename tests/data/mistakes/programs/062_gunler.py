import datetime

tarih = datetime.date(2024, 3, 1)
gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"]
print("Tarih:", tarih)
print("Gün:", gunler[tarih.weekday()])
sonraki = tarih + datetime.timedelta(days=10)
print("On gün sonra:", sonraki)
