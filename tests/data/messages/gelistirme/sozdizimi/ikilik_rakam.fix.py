bayrak = 0b101
print(bayrak)
