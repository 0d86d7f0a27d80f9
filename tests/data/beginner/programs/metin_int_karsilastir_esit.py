sayi = int("12a")
