secim = input("İşlem seçin (+ veya -): ")
a = int(input("a: "))
b = int(input("b: "))
if secim == "+":
    print("Sonuç:", a + b)
elif secim == "-":
    print("Sonuç:", a - b)