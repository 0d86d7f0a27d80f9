# girdi: 36.6
derece = float(input("Sıcaklık (C): "))
fahrenheit = derece * 9 / 5 + 32
print("Fahrenheit:", round(fahrenheit, 1))
if derece > 37.5:
    print("Ateşiniz var")
elif derece < 35:
    print("Vücut ısınız düşük")
else:
    print("Normal")
