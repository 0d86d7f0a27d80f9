try:
    boy = float(input("Boyunuz (m): "))
    kilo = float(input("Kilonuz (kg): "))
    print("Vücut kitle indeksi:", round(kilo / boy ** 2, 1))
except ValueError:
    print("Sayı girmelisiniz")
