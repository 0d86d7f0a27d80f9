def mutlak_deger(x):
    if x < 0:
        return -x
    return x

sayı = int(input("Bir sayı girin: "))
print("Mutlak değeri:", mutlak_deger(sayı))
