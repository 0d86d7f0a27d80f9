import datetime

tarih = datetime.datetime.strptime("12.03.2024", "%Y-%m-%d")
