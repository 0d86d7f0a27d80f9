kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (m): "))
endeks = kilo / (boy * boy)
print(round(endeks, 1)))
