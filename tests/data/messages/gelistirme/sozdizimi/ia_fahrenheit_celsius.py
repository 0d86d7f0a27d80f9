f = float(input("Fahrenheit sıcaklık: "))
c = (f - 32 * 5 / 9
print("Celsius karşılığı:", round(c, 1))
if c < 0:
    print("Hava dondurucu!")
