a = int(input("Birinci not: "))
b = int(input("İkinci not: "))
c = int(input("Üçüncü not: "))
ortalama = (a + b + c / 3
print("Ortalama:", ortalama)
