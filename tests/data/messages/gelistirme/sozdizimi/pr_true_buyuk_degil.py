x = 5
while true
    print(x)
    break
