a = int(input("1. sayı: "))
b = int(input("2. sayı: "))
c = int(input("3. sayı: "))
# c de eklenmeli
toplam = a + b + \
         c
print("Toplam:", toplam)
print("Ortalama:", toplam / 3)
