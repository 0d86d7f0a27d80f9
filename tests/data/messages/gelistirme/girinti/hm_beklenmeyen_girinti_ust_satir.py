for i in range(1, 4):
    kare = i * i
print("Sayı:", i)
    print("Karesi:", kare)
print("Hesap bitti")
