yigin = []
for i in range(3):
    yigin.push(i)
print(yigin)
