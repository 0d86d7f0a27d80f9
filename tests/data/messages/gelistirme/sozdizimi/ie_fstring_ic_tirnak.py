class Urun:
    def __init__(self, ad, fiyat):
        self.bilgi = {"ad": ad, "fiyat": fiyat}

    def yazdir(self):
        print(f"Ürün: {self.bilgi["ad"]}, Fiyat: {self.bilgi["fiyat"]} TL")

u1 = Urun("Kalem", 15)
u2 = Urun("Silgi", int(input("Silginin fiyatı: ")))
u1.yazdir()
u2.yazdir()
