class Sayac:
    def __init__(self):
        self.deger = 0

    def artir(self):
        self.deger += 1

s = Sayac()
n = int(input("Kaç adım? "))
# her adımda sayacın değerini göster
for i in range(n):
s.artir()
print("Sayaç:", s.deger)
