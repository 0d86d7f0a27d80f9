# Adam asmaca oyunu
import random

kelimeler = ["bilgisayar", "klavye", "python", "okul", "öğretmen", "defter"]
kelime = random.choice(kelimeler)
tahmin_edilenler = []
kalan_hak = 6

print("Adam asmaca oyununa hoş geldiniz!")
print("Kelime", len(kelime), "harfli.")

while kalan_hak > 0:
    gorunen = ""
    for harf in kelime:
        if harf in tahmin_edilenler:
            gorunen += harf + " "
        else:
            gorunen += "_ "
    print(gorunen)

    if "_" not in gorunen:
        print("Tebrikler, kelimeyi buldunuz:", kelime)
        break

    tahmin = input("Bir harf tahmin edin: ").lower()
    if len(tahmin) != 1:
        print("Sadece bir harf girin.")
        continue
    if tahmin in tahmin_edilenler:
        print("Bu harfi zaten söylediniz.")
        continue
    tahmin_edilenler.append(tahmin)

    if tahmin in kelime:
        print("Doğru tahmin!")
    else:
        kalan_hak -= 1
        print("Yanlış! Kalan hakkınız:", kalan_hak)

if kalan_hak == 0:
    print("Kaybettiniz. Kelime:", kelime)

# Kelime karıştırma oyunu
kelime = random.choice(kelimeler)
harf_listesi = list(kelime)
random.shuffle(harf_listesi)
karisik = "".join(harf_listesi)
print("Karışık kelime:", karisik)
cevap = input("Doğru kelime nedir? ")
if cevap == kelime:
    print("Bildiniz!")
else:
    print("Bilemediniz, doğrusu:", kelime)
