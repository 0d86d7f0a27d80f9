veri = b'\x4'
print(veri)
