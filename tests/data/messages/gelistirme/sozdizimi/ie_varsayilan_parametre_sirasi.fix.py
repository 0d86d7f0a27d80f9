class Kisi:
    # şehir verilmezse Ankara kabul edilsin
    def __init__(self, ad, yas, şehir="Ankara"):
        self.ad = ad
        self.yas = yas
        self.şehir = şehir

    def yazdir(self):
        print(self.ad, self.yas, "yaşında,", self.şehir, "şehrinde yaşıyor")

Kisi("Ali", 30).yazdir()
Kisi("Ayşe", 25, "İzmir").yazdir()
