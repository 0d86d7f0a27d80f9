try:
    sayi = int(input("Bir tam sayı girin: "))
    print("İki katı:", sayi * 2)
except ValueError:
    print("Bu bir tam sayı değil!")
