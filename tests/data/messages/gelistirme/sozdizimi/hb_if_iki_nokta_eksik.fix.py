not_ = int(input("Notunuzu girin: "))
if not_ >= 50:
    print("Geçtiniz, tebrikler!")
else:
    print("Maalesef kaldınız.")
