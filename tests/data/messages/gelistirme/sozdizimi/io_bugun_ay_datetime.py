import datetime
bugun = datetime.date.today()
print("Bugünün tarihi:", bugun)
if bugun.month = 12:
    print("Yılbaşı yaklaşıyor!")
else:
    print("Yılbaşına", 12 - bugun.month, "ay var")
