metin = "on iki"
sayi = int("abc")
