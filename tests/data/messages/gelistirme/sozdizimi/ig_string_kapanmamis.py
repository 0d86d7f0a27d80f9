while True:
    try:
        sayi = int(input("Pozitif bir sayı: "))
        if sayi > 0:
            break
        print("Sayı pozitif olmalı.)
    except ValueError:
        print("Hatalı giriş.")
print(f"{sayi} sayısının iki katı {sayi * 2}")
