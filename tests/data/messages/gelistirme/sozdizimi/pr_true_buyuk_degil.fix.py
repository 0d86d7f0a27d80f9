x = 5
while True:
    print(x)
    break
