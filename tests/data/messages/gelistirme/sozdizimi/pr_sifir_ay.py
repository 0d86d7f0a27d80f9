ay = 08
print(ay + 1)
