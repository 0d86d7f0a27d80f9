try:
    sayi = int(input("Bir tam sayı girin: "))
    print("Karesi:", sayi * sayi)
except ValueError:
    print("Lütfen geçerli bir sayı girin!")
