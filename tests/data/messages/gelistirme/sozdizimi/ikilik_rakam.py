bayrak = 0b102
print(bayrak)
