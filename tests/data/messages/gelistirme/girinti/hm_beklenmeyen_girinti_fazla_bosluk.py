for i in range(1, 4):
    kare = i * i
    print("Sayı:", i, "karesi:", kare)
print("Döngü bitti")
    print("Son sayı:", i)
