kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (m): "))
    endeks = kilo / boy ** 2
print(f"Vücut kitle endeksiniz: {endeks:.1f}")
