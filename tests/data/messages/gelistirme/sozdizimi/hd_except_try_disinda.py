try:
    sayı = int(input("Sayı: "))
print("Girdiğiniz sayı:", sayı)
except ValueError:
    print("Hatalı giriş")
