izin = 0o755
print(izin)
