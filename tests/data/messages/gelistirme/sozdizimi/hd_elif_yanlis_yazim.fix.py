sayı = int(input("Sayı: "))
if sayı > 0:
    print("Pozitif")
elif sayı < 0:
    print("Negatif")
else:
    print("Sıfır")
