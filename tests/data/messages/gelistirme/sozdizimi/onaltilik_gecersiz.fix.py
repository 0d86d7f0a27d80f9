renk = 0xFF
print(renk)
