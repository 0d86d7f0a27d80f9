class Ogrenci:
    def __init__(self, ad="", numara):
        self.ad = ad
        self.numara = numara

    def bilgi(self):
        print(f"{self.numara} numaralı öğrenci: {self.ad}")

o = Ogrenci("Zeynep", 123)
o.bilgi()
