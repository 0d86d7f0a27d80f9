class Ogrenci:
    def __init__(self, ad):
        self.ad = ad

    def bilgi(self):
        print("Öğrenci")

o = Ogrenci("Can")
o.bilgi()
