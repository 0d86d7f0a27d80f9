sayi = int(input("Sayı: "))
if sayi > 0:
    if sayi % 2 == 0:
        print("Pozitif çift")
    else:
        print("Pozitif tek")
else:
    print("Pozitif değil")
