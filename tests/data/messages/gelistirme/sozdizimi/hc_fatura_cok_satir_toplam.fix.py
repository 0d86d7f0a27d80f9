elektrik = float(input("Elektrik: "))
su = float(input("Su: "))
internet = 250
toplam = (elektrik +
          su +
          internet)
print(f"Toplam fatura: {toplam:.2f} TL")
