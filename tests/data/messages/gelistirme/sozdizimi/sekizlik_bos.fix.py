izin = 0o7
print(izin)
