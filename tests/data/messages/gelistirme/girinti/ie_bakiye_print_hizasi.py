class Hesap:
    def __init__(self, bakiye):
        self.bakiye = bakiye

    def para_cek(self, miktar):
        if miktar <= self.bakiye:
            self.bakiye -= miktar
            print("İşlem başarılı.")
          print("Güncel bakiye:", self.bakiye)

h = Hesap(500)
h.para_cek(int(input("Çekilecek tutar: ")))
