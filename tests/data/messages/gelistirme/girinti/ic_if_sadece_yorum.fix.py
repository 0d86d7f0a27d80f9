sayi = int(input("Bir sayı girin: "))
if sayi < 0:
    # negatifse şimdilik bir şey yapma
    pass
else:
    print("Karekökü:", sayi ** 0.5)
print("Girilen sayı:", sayi)
