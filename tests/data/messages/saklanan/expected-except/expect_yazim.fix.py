try:
    sayi = int(input("Sayı: "))
    print("Girdiğiniz:", sayi)
except ValueError:
    print("Geçersiz sayı")
