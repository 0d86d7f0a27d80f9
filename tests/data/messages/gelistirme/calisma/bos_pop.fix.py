yigin = []
print(yigin.pop() if yigin else None)
