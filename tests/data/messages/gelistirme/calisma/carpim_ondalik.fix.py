cizgi = '-' * 2
print(cizgi)
