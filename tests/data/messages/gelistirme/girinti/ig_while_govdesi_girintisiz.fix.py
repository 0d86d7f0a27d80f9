def pozitif_al(mesaj="Pozitif bir sayı girin: "):
    sayi = -1
    while sayi <= 0:
        try:
            sayi = int(input(mesaj))
        except ValueError:
            print("Bu bir sayı değil.")
    return sayi

n = pozitif_al()
print(f"1'den {n}'e kadar toplam: {n * (n + 1) // 2}")
