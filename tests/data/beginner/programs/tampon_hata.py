veri = bytearray(b"abc")
bakis = memoryview(veri)
veri.append(100)
