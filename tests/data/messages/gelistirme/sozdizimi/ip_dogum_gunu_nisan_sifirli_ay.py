gun = int(input("Doğum gününüz (gün): "))
ay = int(input("Doğum ayınız (sayı): "))
if gun == 23 and ay == 04:
    print("23 Nisan'da doğmuşsunuz, Çocuk Bayramı!")
else:
    print(f"Doğum tarihiniz: {gun}.{ay}")
