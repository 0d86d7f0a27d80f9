class Kutuphane:
    def __init__(self):
        self.kitaplar = ["Sefiller", "Kürk Mantolu Madonna", "Tutunamayanlar"]

    def var_mi(self, ad):
        if ad in self.kitaplar:
            print(ad, "kütüphanede var")
        else:
            print(ad, "kütüphanede yok")

k = Kutuphane()
k.var_mi(input("Kitap adı: "))
