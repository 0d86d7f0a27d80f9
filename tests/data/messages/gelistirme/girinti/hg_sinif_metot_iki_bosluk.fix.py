class Ogrenci:
    def __init__(self, ad, puan):
        self.ad = ad
        self.puan = puan

    def durum(self):
        if self.puan >= 60:
            return "geçti"
        return "kaldı"

o = Ogrenci("Ayşe", 75)
print(o.ad, o.durum())
