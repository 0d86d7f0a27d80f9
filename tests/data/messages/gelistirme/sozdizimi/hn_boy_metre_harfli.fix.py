boy = 1.72
kilo = 68
endeks = kilo / boy ** 2
print(f"Boy: {boy} m")
print(f"Endeks: {endeks:.1f}")
