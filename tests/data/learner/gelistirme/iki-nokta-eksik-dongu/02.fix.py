gizli_sayi = 42
hak = 5
bildi = False
while hak > 0 and not bildi:
    tahmin = int(input("Tahmininiz: "))
    hak = hak - 1
    if tahmin == gizli_sayi:
        bildi = True
        print("Tebrikler, bildiniz!")
    elif tahmin < gizli_sayi:
        print("Daha büyük bir sayı deneyin. Kalan hak:", hak)
    else:
        print("Daha küçük bir sayı deneyin. Kalan hak:", hak)
if not bildi:
    print("Hakkınız bitti. Sayı", gizli_sayi, "idi.")
