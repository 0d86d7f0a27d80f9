class Hesap:
    def __init__(self, sahip, bakiye):
        self.sahip = sahip
        self.bakiye = bakiye

    def yatir(self, miktar):
        self.bakiye += miktar

bakiye = int(input("Başlangıç bakiyesi: "))
h = Hesap("Selin", bakiye)
h.yatir(int(input("Yatırılacak miktar: ")))
print(h.sahip, "hesabındaki para:", h.bakiye)
