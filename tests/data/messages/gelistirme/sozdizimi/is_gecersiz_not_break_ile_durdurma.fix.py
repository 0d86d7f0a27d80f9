puan = int(input("Notunuzu girin (0-100): "))
if puan < 0 or puan > 100:
    print("Geçersiz not!")
elif puan >= 50:
    print("Geçtiniz.")
else:
    print("Kaldınız.")
