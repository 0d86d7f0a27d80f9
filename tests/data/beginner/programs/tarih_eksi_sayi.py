import datetime

bugun = datetime.date.today()
print(bugun - 5)
