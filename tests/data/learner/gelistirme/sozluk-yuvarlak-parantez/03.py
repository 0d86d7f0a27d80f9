katalog = {"defter": 40, "kalem": 15, "çanta": 350}


def sepet_tutari(sepet):
    toplam = 0
    for urun in sepet:
        toplam = toplam + katalog(urun) * sepet[urun]
    return toplam


sepetim = {"defter": 3, "kalem": 5}
print("Sepet:", sepetim)
print("Tutar:", sepet_tutari(sepetim), "TL")
kardesimin_sepeti = {"çanta": 1, "kalem": 2}
print("Kardeşimin tutarı:", sepet_tutari(kardesimin_sepeti), "TL")
