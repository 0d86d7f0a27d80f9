# girdi: 23.04.2024
from datetime import datetime

metin = input("Tarih (gg.aa.yyyy): ")
tarih = datetime.strptime(metin, "%d.%m.%Y")
print("Gün:", tarih.day, "Ay:", tarih.month, "Yıl:", tarih.year)
print("Haftanın günü:", tarih.weekday())
print(tarih.strftime("%Y-%m-%d"))
