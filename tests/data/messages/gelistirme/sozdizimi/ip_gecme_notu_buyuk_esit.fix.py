puan = int(input("Sınav puanın: "))
if puan >= 50:
    print("Geçtin!")
else:
    print("Kaldın, bütünlemeye gireceksin.")
