class Ogrenci:
    def __init__(self, ad):
        self.ad = ad

    def bilgi():
        print("Öğrenci")

o = Ogrenci("Can")
o.bilgi()
