x = int(input())
print(x)
if x > 0:
    print('artı')
