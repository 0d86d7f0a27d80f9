boy = float(input("Boyunuz (m): "))
kilo = float(input("Kilonuz (kg): "))
bki = kilo / (boy * boy)
print("Beden kitle indeksi:", round(bki, 1))
if bki < 18.5:
    print("Zayıf")
elif bki < 25:
    print("Normal")
elif bki < 30:
    print("Fazla kilolu")
else:
    print("Obez")
