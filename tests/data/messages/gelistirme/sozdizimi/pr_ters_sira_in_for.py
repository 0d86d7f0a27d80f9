l = [1, 2]
for in l s:
    print(s)
