celsius = float(input("Sıcaklığı Celsius olarak girin: "))
fahrenheit = celsius * 9 / 5 + 32
kelvin = celsius + 273.15
print("Fahrenheit:", round(fahrenheit, 1))
print("Kelvin:", kelvin)
