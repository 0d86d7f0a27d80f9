sayi = int(input("1 ile 10 arasında bir sayı gir: "))
if (sayi >= 1 sayi <= 10):
    print("Aralıkta")
else:
    print("Aralık dışında")
