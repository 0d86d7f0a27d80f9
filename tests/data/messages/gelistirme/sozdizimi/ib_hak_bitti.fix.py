dogru_sifre = "elma"
hak = 3
while hak > 0:
    giris = input("Şifre: ")
    if giris == dogru_sifre:
        print("Giriş yapıldı")
        break
    hak -= 1
if hak == 0:
    print("Hakkınız bitti, hesap kilitlendi")
else:
    print("Kalan hak:", hak)
