def giris_kontrol(kullanici, sifre):
    dogru_kullanici = "ogretmen"
    dogru_sifre = "tahta2024"
    if kullanici == dogru_kullanici and sifre == dogru_sifre:
        return True
    return False


kullanici = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if giris_kontrol(kullanici, sifre):
    print("Giriş başarılı. Hoş geldiniz!")
else:
    print("Kullanıcı adı veya şifre yanlış.")
