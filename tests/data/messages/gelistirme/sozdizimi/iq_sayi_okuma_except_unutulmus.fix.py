print("Sayı ikiye katlama programı")
try:
    sayi = int(input("Bir tam sayı gir: "))
    print("Girdiğin sayının iki katı:", sayi * 2)
except ValueError:
    print("Bu bir tam sayı değil!")
