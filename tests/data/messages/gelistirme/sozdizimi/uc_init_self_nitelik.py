class Ogrenci:
    def __init__(self, self.ad, self.no):
        pass
o = Ogrenci('Derya', 17)
print(o.ad, o.no)
