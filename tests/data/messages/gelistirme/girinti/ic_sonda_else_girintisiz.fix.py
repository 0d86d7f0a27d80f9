puan = int(input("Puanınız: "))
if puan >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")