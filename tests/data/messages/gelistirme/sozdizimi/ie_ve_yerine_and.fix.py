class Kisi:
    def __init__(self, ad, yaş):
        self.ad = ad
        self.yaş = yaş

    def calisabilir_mi(self):
        # 18 ile 65 arası çalışabilir
        if self.yaş >= 18 and self.yaş <= 65:
            return True
        return False

yaş = int(input("Yaş: "))
k = Kisi("Ali", yaş)
print(k.ad, "çalışabilir mi?", k.calisabilir_mi())
