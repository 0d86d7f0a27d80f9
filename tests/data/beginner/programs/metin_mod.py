sayi = "7"
if sayi % 2 == 0:
    print("çift")
