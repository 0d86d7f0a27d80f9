x = 50
print(x %)
