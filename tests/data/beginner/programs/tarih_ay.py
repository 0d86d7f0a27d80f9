import datetime

gun = datetime.date(2024, 13, 1)
