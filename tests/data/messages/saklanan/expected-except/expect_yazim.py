try:
    sayi = int(input("Sayı: "))
    print("Girdiğiniz:", sayi)
expect ValueError:
    print("Geçersiz sayı")
