sicaklik = float(input("Sıcaklık (C): "))
fahrenheit = sicaklik * 9 / 5 + 32
kelvin = sicaklik + 273.15
print(""Celsius:", sicaklik, "derece")
print("Fahrenheit:", fahrenheit, "derece")
print("Kelvin:", kelvin, "K")
