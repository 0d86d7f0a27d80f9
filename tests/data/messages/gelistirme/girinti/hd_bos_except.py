try:
    sayı = int(input("Sayı girin: "))
    print("Karesi:", sayı * sayı)
except ValueError:
print("Program bitti")
