yigin = []
print(yigin.pop())
