# Dairenin alanı
r = float(input("Yarıçap: "))
pi = 3.14159
alan = pi * r ** 2
print("Dairenin alanı:", round(alan, 2))
