# Dairenin alanı
r = float(input("Yarıçap: "))
pi = 3.14159
alan = pi * r²
print("Dairenin alanı:", round(alan, 2))
