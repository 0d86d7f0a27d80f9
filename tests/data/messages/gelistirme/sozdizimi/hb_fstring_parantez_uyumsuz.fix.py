a = int(input("a: "))
b = int(input("b: "))
print(f"Ortalama: {(a + b) / 2}")
