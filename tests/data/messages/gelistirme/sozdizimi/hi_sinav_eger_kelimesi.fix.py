puan = int(input("Sınav puanı: "))
if puan >= 50:
    print("Geçtin")
else:
    print("Kaldın")
print("Puanın:", puan)
