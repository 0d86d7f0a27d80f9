import datetime
tarih = datetime.date(2024, 09, 15)
print('Okulun açılışı:', tarih)
