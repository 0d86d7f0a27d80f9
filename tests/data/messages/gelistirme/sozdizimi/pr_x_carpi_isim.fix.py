a = 3
b = 4
alan = a * b
print(alan)
