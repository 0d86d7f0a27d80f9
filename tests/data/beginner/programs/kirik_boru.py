import os

okuma, yazma = os.pipe()
os.close(okuma)
os.write(yazma, b"merhaba")
