alan = 3 * 4
print(alan)
