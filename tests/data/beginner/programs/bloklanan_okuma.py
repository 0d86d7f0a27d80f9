import os

okuma, yazma = os.pipe()
os.set_blocking(okuma, False)
veri = os.read(okuma, 10)
print(veri)
