a = int(input())
b = int(input())
a + b = toplam
print(toplam)
