sayilar = []
while True:
    sayi = int(input("Sayı girin (bitirmek için 0): "))
    if sayi == 0:
        break
        sayilar.append(sayi)
print("En büyük sayı:", max(sayilar))
print("Girilen sayı adedi:", len(sayilar))
