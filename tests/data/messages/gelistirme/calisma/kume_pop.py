kume = set()
print(kume.pop())
