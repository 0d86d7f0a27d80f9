puan = int(input("Sınav puanınızı girin: "))
print("Girdiğiniz puan:", puan)
eğer puan >= 50:
    print("Geçtiniz.")
else:
    print("Kaldınız.")
kalan = 100 - puan
print("Tam puana", kalan, "puan kaldı.")
