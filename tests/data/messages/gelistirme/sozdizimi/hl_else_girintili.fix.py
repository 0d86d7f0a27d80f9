sicaklik = int(input("Sıcaklık: "))
nem = int(input("Nem: "))
if (sicaklik > 30 or
        nem > 80):
    print("Hava bunaltıcı")
else:
    print("Hava güzel")
