a = float(input("1. kenar: "))
b = float(input("2. kenar: "))
c = float(input("3. kenar: "))
u = (a + b + c / 2
alan = (u * (u - a) * (u - b) * (u - c)) ** 0.5
print("Üçgenin alanı:", round(alan, 2))
