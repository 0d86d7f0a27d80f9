import datetime

gun = datetime.date(2024, 2, 30)
