sayi = 5
return sayi
