kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (m): "))
vki = kilo / (boy * boy)
vki = round(vki, 1)
print("Vücut kitle indeksiniz:", vki)
if vki < 18.5:
    print("Zayıf")
elif vki < 25:
    print("Normal")
else:
    print("Kilolu")
