print("Çarpma programı")
a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
carpim = a * b
print(f"{a} x {b} = {carpim}")
