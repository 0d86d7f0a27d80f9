sayi = int(input("1-10 arası bir sayı girin: "))
if sayi < 1 or sayi > 10:
    print("Geçersiz, tekrar deneyin.")
else:
    break
print("Seçtiğiniz sayı:", sayi)
