puan = int(input("Puanınız: "))
if puan not >= 50:
    print("Bütünleme sınavına gireceksiniz.")
print("Puanınız:", puan)
print("Geçme notuna uzaklık:", 50 - puan)
