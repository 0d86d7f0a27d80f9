x = int(input())
if x > 3:
    print('büyük')
esle:
    print('küçük')
