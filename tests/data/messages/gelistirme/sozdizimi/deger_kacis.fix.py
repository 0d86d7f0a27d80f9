veri = b'\x04'
print(veri)
