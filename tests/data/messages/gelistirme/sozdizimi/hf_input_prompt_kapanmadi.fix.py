boy = float(input("Boyunuz (m): "))
kilo = float(input("Kilonuz (kg): "))
endeks = kilo / boy ** 2
print("Vücut kitle endeksin:", round(endeks, 1))
if endeks > 25:
    print("Biraz spor iyi gelir.")
