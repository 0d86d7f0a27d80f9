boy = float(input("Boyunuz (m): ").replace(",", "."))
kilo = float(input("Kilonuz: "))
print("Endeks:", kilo / (boy * boy))
