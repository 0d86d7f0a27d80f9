class Hesap:
    def __init__(self, sifre):
        self.sifre = sifre
        self.kilitli = False

    def giris(self, girilen):
        if girilen == self.sifre
            print("Giriş başarılı, hoş geldiniz!")
        else:
            self.kilitli = True
            print("Şifre yanlış, hesap kilitlendi.")

h = Hesap("1234")
h.giris(input("Şifre: "))
print("Kilitli mi:", h.kilitli)
