sayi = 3
print(say)
