# Celsius'u Fahrenheit'a çeviren program
celsius = float(input("Sıcaklık (°C): "))
fahrenheit = celsius * 9 / 5 + 32
print(f"{celsius} °C = {fahrenheit} °F")
