class Ogrenci:
def __init__(self, ad):
    self.ad = ad
print(Ogrenci('Ali').ad)
