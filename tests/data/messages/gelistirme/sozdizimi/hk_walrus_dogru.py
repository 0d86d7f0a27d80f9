# q girilene kadar sayıları topla
toplam = 0
while (satir = input("Sayı (bitirmek için q): ")) != "q":
    toplam += int(satir)
print("Toplam:", toplam)
