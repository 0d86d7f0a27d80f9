toplam = 0
for deger in ["5", "x", "12", "3a", "7"]:
    try:
        toplam += int(deger)
    except ValueError:
        # sayı olmayanları görmezden gel
print("Toplam:", toplam)
