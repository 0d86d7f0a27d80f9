class Ogrenci:
    def __init__(self, ad, no):
        self.ad, self.no = ad, no
o = Ogrenci('Derya', 17)
print(o.ad, o.no)
