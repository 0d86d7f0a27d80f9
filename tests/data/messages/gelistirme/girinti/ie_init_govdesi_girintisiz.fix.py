class Top:
    def __init__(self, renk, cap):
        self.renk = renk
        self.cap = cap

    def bilgi(self):
        print("Topun rengi:", self.renk, "- çapı:", self.cap, "cm")

t = Top(input("Renk: "), 22)
t.bilgi()
