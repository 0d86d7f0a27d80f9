class Sayac:
    def __init__(self):
        self.sayac = 0

    def artir(self):
        self.sayac += 1

s = Sayac()
n = int(input("Kaç kez artırılsın? "))
for i in range(n):
    s.artir()
print("Sayaç değeri:", s.sayac)
