def menu_goster:
    print("1 - Toplama")
    print("2 - Çarpma")

def hesapla(secim, a, b):
    if secim == "1":
        return a + b
    return a * b

menu_goster()
secim = input("Seçiminiz: ")
x = int(input("x: "))
y = int(input("y: "))
print("Sonuç:", hesapla(secim, x, y))
