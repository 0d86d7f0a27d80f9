r = 3
alan = 3.14 * r**2
print(alan)
