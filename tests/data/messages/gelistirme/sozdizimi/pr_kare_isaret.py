r = 3
alan = 3.14 * r²
print(alan)
