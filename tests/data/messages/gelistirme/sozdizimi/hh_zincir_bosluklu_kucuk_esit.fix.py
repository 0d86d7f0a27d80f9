puan = int(input("0-100 arası puan: "))
if 0 <= puan <= 100:
    print("Geçerli puan:", puan)
else:
    print("Geçersiz puan!")
