metin = input("Bir tam sayı girin: ")
try:
    sayi = int(metin)
    print("Karesi:", sayi * sayi)
except ValueError
    print("Bu bir sayı değil:", metin)
