import os

sonuc = os.waitpid(-1, 0)
print(sonuc)
