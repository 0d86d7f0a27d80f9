class Kedi:
    def __int__(self, ad):
        self.ad = ad

kedi = Kedi("Tekir")
