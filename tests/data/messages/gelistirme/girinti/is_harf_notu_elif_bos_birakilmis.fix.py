puan = int(input("Puanınız: "))
if puan >= 85:
    print("Pekiyi")
elif puan >= 70:
    print("İyi")
elif puan >= 50:
    print("Geçer")
else:
    print("Kaldı")
