class Sayac:
	def __init__(self):
		self.deger = 0
    def artir(self):
		self.deger += 1
s = Sayac()
s.artir()
print(s.deger)
