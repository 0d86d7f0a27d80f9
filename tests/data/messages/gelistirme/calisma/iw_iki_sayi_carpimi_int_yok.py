print("Çarpma programı")
a = input("Birinci sayı: ")
b = input("İkinci sayı: ")
carpim = a * b
print(f"{a} x {b} = {carpim}")
