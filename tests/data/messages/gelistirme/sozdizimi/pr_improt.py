improt math
print(math.sqrt(9))
