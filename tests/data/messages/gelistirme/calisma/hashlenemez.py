kume = {[1, 2]}
print(kume)
