dogru_sifre = "kedi2024"
parola = input("Parolanızı girin: ")
if parola == dogru_sifre:
    print("Hesabınıza giriş yapıldı.")
else:
    print("Parola hatalı, tekrar deneyin.")
