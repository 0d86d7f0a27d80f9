def alan_hesapla(x, x):
    return x * y

kisa = int(input("Kısa kenar: "))
uzun = int(input("Uzun kenar: "))
print("Alan:", alan_hesapla(kisa, uzun))
