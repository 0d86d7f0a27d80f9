alarm = 07:30
saat, dakika = alarm.split(":")
print("Alarm saati:", alarm)
toplam = int(saat) * 60 + int(dakika)
print("Gece yarısından beri", toplam, "dakika")
