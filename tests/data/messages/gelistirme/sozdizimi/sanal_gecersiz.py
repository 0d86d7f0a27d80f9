z = 5j_
print(z)
