sayi = 5
sayi()
