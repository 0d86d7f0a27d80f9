boy = input("Boyunuz (cm): ")
kilo = float(input("Kilonuz (kg): "))
boy_m = boy / 100
endeks = kilo / (boy_m * boy_m)
print(f"Vücut kitle endeksiniz: {endeks:.1f}")
