class Sayi:
    def __init__(self, deger):
        self.deger = deger

  def cift_mi(self):
        return self.deger % 2 == 0

s = Sayi(int(input("Bir sayı girin: ")))
if s.cift_mi():
    print(s.deger, "çift sayıdır")
else:
    print(s.deger, "tek sayıdır")
