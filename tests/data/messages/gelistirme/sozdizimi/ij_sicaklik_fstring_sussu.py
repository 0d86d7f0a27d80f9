def celsius_to_fahrenheit(c):
    return c * 9 / 5 + 32

derece = float(input("Sıcaklık (°C): "))
f = celsius_to_fahrenheit(derece)
print(f"{derece} °C = {f °F")
