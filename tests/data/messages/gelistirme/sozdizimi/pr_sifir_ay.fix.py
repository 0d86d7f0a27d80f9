ay = 8
print(ay + 1)
