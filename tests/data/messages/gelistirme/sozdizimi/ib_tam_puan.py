puan = int(input("Puanınızı girin: "))
if puan = 100:
    print("Tebrikler, tam puan!")
elif puan >= 50:
    print("Geçtiniz.")
else:
    print("Kaldınız.")
