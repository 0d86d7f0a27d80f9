while True:
    try:
        kilo = float(input("Kilonuz: "))
        boy = float(input("Boyunuz (m): "))
        break
    except ValueError:
        print("Sayı girin, ondalık için nokta kullanın.")
endeks = kilo / boy ** 2
print(f"Vücut kitle endeksiniz: {endeks:.1f}")
