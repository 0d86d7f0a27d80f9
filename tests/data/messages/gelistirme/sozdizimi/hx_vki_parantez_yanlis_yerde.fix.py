kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (cm): "))
vki = kilo / (boy / 100) ** 2
print("Vücut kitle indeksiniz:", round(vki, 1))
if vki > 25:
    print("Fazla kilolu aralığındasınız.")
