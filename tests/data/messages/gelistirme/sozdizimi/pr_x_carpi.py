alan = 3 x 4
print(alan)
