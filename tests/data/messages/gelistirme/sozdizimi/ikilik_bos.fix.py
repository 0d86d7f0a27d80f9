bayrak = 0b1
print(bayrak)
