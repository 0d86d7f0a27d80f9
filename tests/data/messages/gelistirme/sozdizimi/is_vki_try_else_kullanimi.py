try:
    kilo = float(input("Kilonuz (kg): "))
    boy = float(input("Boyunuz (m): "))
    print(f"Vücut kitle indeksiniz: {kilo / boy ** 2:.1f}")
else:
    print("Lütfen sayı girin!")
