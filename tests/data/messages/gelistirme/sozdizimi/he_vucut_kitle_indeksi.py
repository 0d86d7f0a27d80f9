kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (cm): "))
bki = kilo / (boy / 100 ** 2
print("Vücut kitle indeksiniz:", round(bki, 1))
if bki < 25:
    print("Normal")
else:
    print("Fazla kilolu")
