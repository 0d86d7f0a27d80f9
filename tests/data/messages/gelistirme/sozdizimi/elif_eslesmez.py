x = int(input())
print(x)
elif x > 0:
    print('artı')
