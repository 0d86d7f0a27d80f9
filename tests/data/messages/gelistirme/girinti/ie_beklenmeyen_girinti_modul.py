class Lamba:
    def __init__(self):
        self.acik = False

    def degistir(self):
        self.acik = not self.acik

l = Lamba()
kez = int(input("Düğmeye kaç kez basıldı? "))
    for i in range(kez):
    l.degistir()
print("Lamba açık mı?", l.acik)
