a = int(input("Birinci kenar: "))
b = int(input("İkinci kenar: "))
c = int(input("Üçüncü kenar: "))
cevre = a + b c
print("Üçgenin çevresi:", cevre)
