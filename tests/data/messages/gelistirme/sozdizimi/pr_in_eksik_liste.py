l = [1, 2]
for s l:
    print(s)
