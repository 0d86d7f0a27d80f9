boy = float(input("Boyunuz (m): "))
kilo = float(input("Kilonuz (kg): "))
endeks = kilo / (boy * boy)
if endeks < 18.5:

print("Zayıf")
elif endeks < 25:
    print("Normal")
else:
    print("Fazla kilolu")
