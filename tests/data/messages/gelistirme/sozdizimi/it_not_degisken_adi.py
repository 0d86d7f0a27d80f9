not = int(input("Sınav notunuz: "))
if not >= 85:
    print("Takdir belgesi aldınız.")
elif not >= 50:
    print("Geçtiniz.")
else:
    print("Kaldınız.")
