i = 0
whiel i < 3:
    i += 1
print(i)
