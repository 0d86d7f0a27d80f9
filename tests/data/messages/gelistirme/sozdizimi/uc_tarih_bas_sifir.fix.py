import datetime
tarih = datetime.date(2024, 9, 15)
print('Okulun açılışı:', tarih)
