birim = input("Hangi birimden? (C/F): ")
deger = float(input("Değer: "))
if birim == "C":
    print("Fahrenheit:", deger * 9 / 5 + 32)
elif birim == "F":
    print("Celsius:", (deger - 32) * 5 / 9)
else:
    print("Bilinmeyen birim")
