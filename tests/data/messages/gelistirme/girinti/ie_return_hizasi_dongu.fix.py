class NotDefteri:
    def __init__(self, notlar):
        self.notlar = notlar

    def en_yuksek(self):
        enb = self.notlar[0]
        for n in self.notlar:
            if n > enb:
                enb = n
        return enb

notlar = []
for i in range(3):
    notlar.append(int(input("Not: ")))
d = NotDefteri(notlar)
print("En yüksek not:", d.en_yuksek())
