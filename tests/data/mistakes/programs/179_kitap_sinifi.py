class Kitap:
    def __init__(self, baslik, sayfa):
        self.baslik = baslik
        self.sayfa = sayfa

    def ozet(self):
        return self.baslik + " (" + str(self.sayfa) + " sayfa)"


kitaplar = [Kitap("Sefiller", 500), Kitap("Küçük Prens", 96)]
for k in kitaplar:
    print(k.ozet())
kalin = [k.baslik for k in kitaplar if k.sayfa > 200]
print("Kalın kitaplar:", kalin)
