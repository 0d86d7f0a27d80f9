class Karne:
    def __init__(self, ad):
        self.ad = ad
        self.notlar = {"matematik": 90, "fizik": 75, "kimya": 60}

    def ortalama(self):
        return sum(self.notlar.values()) / len(self.notlar)

k = Karne("Deniz")
k.notlar["kimya"] = int(input("Kimya notu: "))
print(k.ad, "ortalaması:", k.ortalama())
