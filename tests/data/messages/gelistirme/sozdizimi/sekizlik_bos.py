izin = 0o
print(izin)
