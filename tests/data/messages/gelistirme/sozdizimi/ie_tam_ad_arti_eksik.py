class Kisi:
    def __init__(self, ad, soyadı):
        self.ad = ad
        self.soyadı = soyadı

    def tam_ad(self):
        return self.ad + " " self.soyadı

ad = input("Ad: ")
soyadı = input("Soyad: ")
kisi = Kisi(ad, soyadı)
print("Merhaba", kisi.tam_ad())
