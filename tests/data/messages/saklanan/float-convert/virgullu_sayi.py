boy = float(input("Boyunuz (m): "))
kilo = float(input("Kilonuz: "))
print("Endeks:", kilo / (boy * boy))
