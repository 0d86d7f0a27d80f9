sayi = 5
if sayi > 3:
    print("büyük")
else if sayi > 1:
    print("orta")
