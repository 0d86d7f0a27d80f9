puan = int(input("Puanınız: "))
if puan >= 85:
    print("Pekiyi")
elif puan >= 70:
    print("İyi")
else:
    print("Geliştirilmeli")
