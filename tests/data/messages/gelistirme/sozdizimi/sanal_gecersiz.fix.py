z = 5j
print(z)
