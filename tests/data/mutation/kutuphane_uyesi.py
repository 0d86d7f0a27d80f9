# Kütüphane üyelik sınıfı
class Uye:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara
        self.kitaplar = []

    def kitap_al(self, kitap):
        if len(self.kitaplar) >= 3:
            print("En fazla 3 kitap alabilirsiniz.")
            return False
        self.kitaplar.append(kitap)
        print(self.ad + " " + kitap + " kitabını aldı.")
        return True

    def kitap_ver(self, kitap):
        if kitap in self.kitaplar:
            self.kitaplar.remove(kitap)
            print(kitap + " teslim edildi.")
        else:
            print("Bu kitap sizde değil.")

    def durum(self):
        print("Üye: " + self.ad + " (" + str(self.numara) + ")")
        print("Elindeki kitap sayısı:", len(self.kitaplar))


uye = Uye("Defne", 2041)
uye.kitap_al("Küçük Prens")
uye.kitap_al("Simyacı")
uye.kitap_ver("Sefiller")
uye.kitap_ver("Simyacı")
uye.durum()
ikinci_uye = Uye("Kaan", 2042)
for baslik in ["Nutuk", "Kuyucaklı Yusuf", "Tutunamayanlar", "İnce Memed"]:
    ikinci_uye.kitap_al(baslik)
ikinci_uye.durum()
