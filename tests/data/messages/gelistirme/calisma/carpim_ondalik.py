cizgi = '-' * 2.5
print(cizgi)
