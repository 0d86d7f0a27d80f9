notu = int(input("Sınav notunuz: "))
if notu >= 85:
    print("Takdir belgesi aldınız.")
elif notu >= 50:
    print("Geçtiniz.")
else:
    print("Kaldınız.")
