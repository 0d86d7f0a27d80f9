puan = int(input("Puan: "))
if puan >= 85:
    print("Pekiyi")
elif puan >= 50:
    print("Geçer")
else:
    print("Kaldı")
