pi = 3,14
yaricap = 2
alan = pi * yaricap * 2.0
print(alan)
