adim = 2.5
for i in range(0, 10, adim):
    print(i)
