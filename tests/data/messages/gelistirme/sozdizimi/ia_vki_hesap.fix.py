kilo = float(input("Kilonuzu girin (kg): "))
boy = float(input("Boyunuzu girin (cm): "))
vki = kilo / (boy / 100) ** 2
print("Vücut kitle indeksiniz:", round(vki, 1))
if vki < 18.5:
    print("Zayıf")
elif vki < 25:
    print("Normal")
else:
    print("Fazla kilolu")
