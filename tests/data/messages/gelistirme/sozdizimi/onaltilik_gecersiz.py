renk = 0xZZ
print(renk)
