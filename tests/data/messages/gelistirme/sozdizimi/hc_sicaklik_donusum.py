def fahrenhayta(c):
    return (c * 9 / 5 + 32

derece = float(input("Santigrat: "))
print(derece, "°C =", fahrenhayta(derece), "°F")
