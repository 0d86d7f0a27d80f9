print("Toplam:", (3 + 4)
