sayi = int("42")
if sayi.isdigit():
    print("rakam")
