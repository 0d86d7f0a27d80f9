print("Vücut kitle indeksi hesaplama")
kilo = int(input("Kilonuz (kg): "))
boy = int(input("Boyunuz (metre): "))
indeks = kilo / (boy * boy)
print("Vücut kitle indeksiniz:", round(indeks, 1))
if indeks < 18.5:
    print("Zayıf")
elif indeks < 25:
    print("Normal")
else:
    print("Fazla kilolu")
