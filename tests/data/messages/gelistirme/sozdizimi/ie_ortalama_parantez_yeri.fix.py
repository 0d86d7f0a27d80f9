class Ikili:
    def __init__(self, a, b):
        self.a = a
        self.b = b

    def ortalama_yaz(self):
        print("Ortalama:", (self.a + self.b) / 2)

a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
Ikili(a, b).ortalama_yaz()
