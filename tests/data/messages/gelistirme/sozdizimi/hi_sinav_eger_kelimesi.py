puan = int(input("Sınav puanı: "))
eğer puan >= 50:
    print("Geçtin")
else:
    print("Kaldın")
print("Puanın:", puan)
