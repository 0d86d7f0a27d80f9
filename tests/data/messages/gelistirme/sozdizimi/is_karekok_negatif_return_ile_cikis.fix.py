sayi = int(input("Bir sayı girin: "))
if sayi < 0:
    print("Negatif sayının karekökü alınamaz.")
else:
    karekok = sayi ** 0.5
    print(f"{sayi} sayısının karekökü: {karekok:.2f}")
