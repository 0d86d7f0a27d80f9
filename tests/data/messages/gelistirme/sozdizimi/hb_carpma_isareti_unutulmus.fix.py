x = float(input("x değeri: "))
y = 3*x + 5
print(f"y = 3x + 5 için sonuç: {y}")
