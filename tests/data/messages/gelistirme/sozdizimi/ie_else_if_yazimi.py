class Termometre:
    def __init__(self, derece):
        self.derece = derece

    def durum(self):
        if self.derece < 0:
            print("Hava dondurucu")
        else if self.derece < 20:
            print("Hava serin")
        else:
            print("Hava sıcak")

t = Termometre(int(input("Sıcaklık: ")))
t.durum()
