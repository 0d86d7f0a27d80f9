dogru_sifre = "kedi"
hak = 3
while hak > 0:
    giris = input("Şifre: ")
    if giris == dogru_sifre:
        print("Giriş yapıldı")
        break
    hak = hak - 1
    print("Yanlış! Kalan hak:", hak)
if hak == 0:
    print("Hesabınız kilitlendi")
