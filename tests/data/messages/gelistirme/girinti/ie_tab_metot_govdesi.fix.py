class Film:
    def __init__(self, ad, puan):
        self.ad = ad
        self.puan = puan

    def goster(self):
        print("Film:", self.ad)
        print("IMDb puanı:", self.puan)

f = Film("Babam ve Oğlum", float(input("Puan: ")))
f.goster()
