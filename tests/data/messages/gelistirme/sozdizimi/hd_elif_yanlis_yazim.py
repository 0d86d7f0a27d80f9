sayı = int(input("Sayı: "))
if sayı > 0:
    print("Pozitif")
elsif sayı < 0:
    print("Negatif")
else:
    print("Sıfır")
