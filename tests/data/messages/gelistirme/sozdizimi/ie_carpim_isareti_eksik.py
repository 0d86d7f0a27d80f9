class Oda:
    def __init__(self, ad, en, boy):
        self.ad = ad
        self.en = en
        self.boy = boy

    def alan(self):
        return self.en self.boy

salon = Oda("Salon", 5, 4)
mutfak = Oda("Mutfak", 3, int(input("Mutfağın boyu: ")))
for oda in [salon, mutfak]:
    print(oda.ad, "alanı:", oda.alan(), "metrekare")
