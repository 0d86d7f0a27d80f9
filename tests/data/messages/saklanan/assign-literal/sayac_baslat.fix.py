print("Saymaya başlıyoruz")
sayac = 0
while sayac < 3:
    sayac += 1
    print(sayac)
