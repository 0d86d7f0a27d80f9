kume = set()
print(kume.pop() if kume else None)
