# girdi: 12 | 45 | 7
a = int(input("1. sayı: "))
b = int(input("2. sayı: "))
c = int(input("3. sayı: "))
en_buyuk = a
if b > en_buyuk:
    en_buyuk = b
if c > en_buyuk:
    en_buyuk = c
print("En büyük sayı:", en_buyuk)
