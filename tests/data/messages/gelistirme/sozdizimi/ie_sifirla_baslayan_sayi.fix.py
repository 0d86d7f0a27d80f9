class Alarm:
    def __init__(self):
        self.saat = 7
        self.dakika = 30

    def goster(self):
        print(f"Alarm saati: {self.saat:02d}:{self.dakika:02d}")

    def ertele(self, dk):
        self.dakika += dk
        if self.dakika >= 60:
            self.dakika -= 60
            self.saat += 1

a = Alarm()
a.goster()
a.ertele(int(input("Kaç dakika ertelensin? ")))
a.goster()
