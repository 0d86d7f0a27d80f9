a = int(input("1. sayı: "))
b = int(input("2. sayı: "))
c = int(input("3. sayı: "))
ortalama = (a b + c) / 3
print("Ortalama:", ortalama)
if ortalama > 50:
    print("Ortalama 50'den büyük")
