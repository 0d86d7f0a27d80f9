dogru_sifre = "kedi2024"
pass = input("Parolanızı girin: ")
if pass == dogru_sifre:
    print("Hesabınıza giriş yapıldı.")
else:
    print("Parola hatalı, tekrar deneyin.")
