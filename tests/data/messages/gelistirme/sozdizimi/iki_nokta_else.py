x = 3
if x > 5:
    print('büyük')
else
    print('küçük')
