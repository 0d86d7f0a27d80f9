en = 5
boy = 3
alan = en * boy
print("Alan:", alan)
