kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (m): "))
bmi = kilo / (boy boy)
print("Vücut kitle indeksiniz:", round(bmi, 1))
if bmi < 18.5:
    print("Zayıf")
elif bmi < 25:
    print("Normal")
else:
    print("Fazla kilolu")
