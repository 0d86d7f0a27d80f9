l = [1, 2]
for s in l:
    print(s)
