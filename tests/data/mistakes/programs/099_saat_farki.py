import datetime

baslangic = datetime.datetime(2024, 6, 1, 8, 30)
bitis = datetime.datetime(2024, 6, 1, 17, 15)
fark = bitis - baslangic
dakika = fark.seconds // 60
print("Çalışma süresi:", dakika // 60, "saat", dakika % 60, "dakika")
