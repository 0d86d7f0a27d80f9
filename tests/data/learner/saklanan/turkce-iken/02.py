gizli_sayi = 7
deneme = 0
tahmin = 0

print("1 ile 10 arasında bir sayı tuttum.")
iken tahmin != gizli_sayi:
    tahmin = int(input("Tahmininiz: "))
    deneme = deneme + 1
    if tahmin < gizli_sayi:
        print("Daha büyük bir sayı deneyin.")
    elif tahmin > gizli_sayi:
        print("Daha küçük bir sayı deneyin.")

print("Bildiniz! Deneme sayısı:", deneme)
