yigin = []
for i in range(3):
    yigin.append(i)
print(yigin)
