a = int(input())
b = int(input())
toplam = a + b
print(toplam)
