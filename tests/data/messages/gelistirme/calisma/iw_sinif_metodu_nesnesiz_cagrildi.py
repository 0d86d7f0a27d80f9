class Ogrenci:
    def __init__(self, ad):
        self.ad = ad

    def selamla(self):
        print(f"Merhaba, ben {self.ad}")

ad = input("Adın: ")
ogr = Ogrenci(ad)
Ogrenci.selamla()
