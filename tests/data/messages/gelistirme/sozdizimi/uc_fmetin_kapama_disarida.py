a = float(input('a: '))
b = float(input('b: '))
print(f"Bölüm: {a / b:.2f"})
