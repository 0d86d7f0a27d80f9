# Üye giriş ve hoş geldin mesajı
uyeler = {
    "ayse42": "Ayşe",
    "mert_k": "Mert",
    "gul.s": "Gül",
}
deneme_hakki = 3

while deneme_hakki > 0:
    kullanici = input("Kullanıcı adı: ").strip()
    if kullanici in uyeler:
        ad = uyeler[kullanici]
        mesaj = "Sayın " + ad ", sisteme hoş geldiniz!"
        print(mesaj)
        print("Karakter sayısı:", len(mesaj))
        break
    deneme_hakki -= 1
    print("Böyle bir üye yok. Kalan hak:", deneme_hakki)

if deneme_hakki == 0:
    print("Giriş başarısız, hesabınız kilitlendi.")
else:
    print("Kalan deneme hakkı:", deneme_hakki)
