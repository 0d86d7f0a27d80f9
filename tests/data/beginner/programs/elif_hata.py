puan = 70
if puan > 80:
    print("iyi")
else if puan > 60:
    print("orta")
