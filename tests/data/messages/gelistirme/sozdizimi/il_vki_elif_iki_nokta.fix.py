# Vücut kitle indeksi hesaplama
kilo = float(input("Kilonuzu girin (kg): "))
boy = float(input("Boyunuzu girin (m): "))
vki = kilo / boy ** 2
print("Vücut kitle indeksiniz:", round(vki, 1))
if vki < 18.5:
    print("Zayıf")
elif vki < 25:
    print("Normal")
elif vki < 30:
    print("Fazla kilolu")
else:
    print("Obez")
