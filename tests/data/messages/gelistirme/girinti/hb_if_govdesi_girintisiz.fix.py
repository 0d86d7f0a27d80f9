sayı = int(input("Bir sayı: "))
if sayı < 0:
    print("Negatif sayı girdiniz.")
print("Program bitti.")
