print("Fahrenhayt - Celsius çevirici")
fahrenhayt = float(input("Sıcaklık (°F): "))

if fahrenhayt < -459.67:
    print("Bu sıcaklık mümkün değil.")
else:
    celsius = (fahrenhayt - 32) * 5 / 9
    print(fahrenhayt, "°F =", round(celsius, 1), "°C")
    if celsius > 37.5:
        print("Ateşiniz var!")
