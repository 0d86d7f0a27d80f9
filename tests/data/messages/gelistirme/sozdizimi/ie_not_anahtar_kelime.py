class Ogrenci:
    def __init__(self, ad, not):
        self.ad = ad
        self.not = not

    def durum(self):
        # 50 ve üstü geçer
        if self.not >= 50:
            return "geçti"
        else:
            return "kaldı"

notu = int(input("Notu girin: "))
ogr = Ogrenci("Zeynep", notu)
print(ogr.ad, "dersi", ogr.durum())
