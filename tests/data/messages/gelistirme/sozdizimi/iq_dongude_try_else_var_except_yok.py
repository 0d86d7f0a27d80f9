toplam = 0
for i in range(3):
    try:
        toplam += int(input(f"{i + 1}. sayı: "))
    else:
        print("Eklendi")
print("Toplam:", toplam)
