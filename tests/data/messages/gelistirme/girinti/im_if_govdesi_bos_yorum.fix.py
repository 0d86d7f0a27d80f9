sayi = int(input("Sayı: "))
if sayi < 0:
    # negatif sayılar için sonra yazacağım
    pass
else:
    print("Karekök:", sayi ** 0.5)
print("Bitti")
