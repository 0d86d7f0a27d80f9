i = 0
while i < 3 do:
    print(i)
    i += 1
