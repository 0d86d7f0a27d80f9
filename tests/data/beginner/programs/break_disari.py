sayi = 3
if sayi > 2:
    break
