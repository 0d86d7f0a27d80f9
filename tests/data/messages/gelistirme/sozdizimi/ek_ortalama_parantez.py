a = int(input('1. not: '))
b = int(input('2. not: '))
c = int(input('3. not: '))
ortalama = (a + b + c / 3
print('Ortalama:', ortalama)
