sayı = int(input("Hangi sayının tablosu? "))

if sayı <= 0:
    print("Lütfen pozitif bir sayı girin.")
else:
    for çarpan in range(1, 6):
        sonuç = sayı * çarpan
        print(sayı, "x", çarpan, "=", sonuç)
    print("Tablo bitti.")
