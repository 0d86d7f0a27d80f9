toplam = 0
adet = 0
while True:
    sayi = int(input("Sayı (bitirmek için 0): "))
    if sayi == 0
        break
    toplam += sayi
    adet += 1
print(adet, "sayı girildi, toplam:", toplam)
