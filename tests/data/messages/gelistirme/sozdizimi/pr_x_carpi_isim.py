a = 3
b = 4
alan = a x b
print(alan)
