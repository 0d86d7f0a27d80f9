# Celsius'u Fahrenheit'a çeviren program
celsius = float(input("Sıcaklık (C): "))
fahrenheit = celsius * 9 / 5 32
print(celsius, "derece Celsius =", fahrenheit, "derece Fahrenheit")
if celsius < 0:
    print("Su donar!")
