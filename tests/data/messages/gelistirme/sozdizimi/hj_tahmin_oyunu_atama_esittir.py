# Sayı tahmin oyunu (cevap sabit)
gizli_sayi = 37
hak = 5
deneme = 0
bildi = False

print("1 ile 100 arasında bir sayı tuttum.")
print("Toplam", hak, "hakkınız var.")

while deneme < hak:
    tahmin = int(input("Tahmininiz: "))
    deneme += 1
    if tahmin = gizli_sayi:
        bildi = True
        break
    elif tahmin < gizli_sayi:
        print("Daha büyük bir sayı deneyin.")
    else:
        print("Daha küçük bir sayı deneyin.")
    kalan = hak - deneme
    print("Kalan hak:", kalan)

if bildi:
    puan = (hak - deneme + 1) * 20
    print(f"Tebrikler! {deneme}. denemede bildiniz. Puanınız: {puan}")
else:
    print("Hakkınız bitti. Tuttuğum sayı:", gizli_sayi)
