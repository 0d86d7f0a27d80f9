bayrak = 0b
print(bayrak)
