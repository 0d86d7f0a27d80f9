class Ogrenci:
    def __init__(self, ad, puan):
        self.ad = ad
        self.puan = puan

    def durum(self):
        # 50 ve üstü geçer
        if self.puan >= 50:
            return "geçti"
        else:
            return "kaldı"

notu = int(input("Notu girin: "))
ogr = Ogrenci("Zeynep", notu)
print(ogr.ad, "dersi", ogr.durum())
