sayilar = [int(s) for s in input("Sayıları boşlukla girin: ").split()]
en_kucuk = min(s for s in sayilar if s > 0, default=0)
if en_kucuk == 0:
    print("Hiç pozitif sayı yok.")
else:
    print("En küçük pozitif sayı:", en_kucuk)
