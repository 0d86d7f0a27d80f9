class Sinav:
    def __init__(self, ogrenci, puan):
        self.ogrenci = ogrenci
        self.puan = puan

    def harf_notu(self):
        if self.puan >= 85:
            return "AA"
        elif self.puan >= 70:
            return "BA"
        else:
            return "FF"
        elif self.puan >= 50:
            return "CC"

s = Sinav("Emre", int(input("Puan: ")))
print(s.ogrenci, "harf notu:", s.harf_notu())
