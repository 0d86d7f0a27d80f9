ad = input("Ad: ")
puan = int(input("Puan: "))
gecen = 0
if puan >= 50:
    mesaj = ("Tebrikler " + ad +
             ", sınavı geçtin")
    gecen += 1
else:
    mesaj = ad + ", maalesef kaldın"
print(mesaj)
print("Geçen sayısı:", gecen)
