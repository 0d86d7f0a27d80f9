class Sayac:
    def __init__(self):
        self.deger = 0

    def artir(self):
    self.deger += 1

s = Sayac()
for _ in range(3):
    s.artir()
print("Sayaç:", s.deger)
