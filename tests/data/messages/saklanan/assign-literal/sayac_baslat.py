print("Saymaya başlıyoruz")
0 = sayac
while sayac < 3:
    sayac += 1
    print(sayac)
