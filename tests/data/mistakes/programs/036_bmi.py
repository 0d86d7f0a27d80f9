# girdi: 70 | 1.75
kilo = float(input("Kilonuz: "))
boy = float(input("Boyunuz (m): "))
endeks = kilo / (boy * boy)
print("Vücut kitle endeksi:", round(endeks, 1))
if endeks < 18.5:
    print("Zayıf")
elif endeks < 25:
    print("Normal")
else:
    print("Fazla kilolu")
