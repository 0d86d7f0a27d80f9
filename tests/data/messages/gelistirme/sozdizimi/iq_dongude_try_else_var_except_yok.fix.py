toplam = 0
for i in range(3):
    try:
        toplam += int(input(f"{i + 1}. sayı: "))
    except ValueError:
        print("Sayı değil, atlandı")
    else:
        print("Eklendi")
print("Toplam:", toplam)
