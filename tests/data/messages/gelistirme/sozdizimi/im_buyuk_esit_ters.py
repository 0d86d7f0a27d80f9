kilo = float(input("Kilonuz: "))
boy = float(input("Boyunuz (m): "))
endeks = kilo / (boy * boy)
if endeks => 30:
    print("Obez")
elif endeks >= 25:
    print("Fazla kilolu")
elif endeks >= 18.5:
    print("Normal")
else:
    print("Zayıf")
