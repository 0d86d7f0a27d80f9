dogru_sifre = "2580"
kalan_hak = 3

while kalan_hak > 0:
    sifre = input("Şifrenizi girin: ")
    if sifre == dogru_sifre:
        print("Giriş başarılı, hoş geldiniz!")
        break
    kalan_hak--
    print("Yanlış şifre. Kalan hakkınız:", kalan_hak)

if kalan_hak == 0:
    print("Kartınız bloke oldu.")
