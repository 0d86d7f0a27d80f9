yigin = [1, 2, 3]
for i in range(3):
    print(yigin.pop())
