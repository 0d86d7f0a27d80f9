izin = 0o789
print(izin)
