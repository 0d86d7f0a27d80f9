import math

aci = 60
radyan = math.radians(aci)
print("sin:", round(math.sin(radyan), 3))
print("cos:", round(math.cos(radyan), 3))
print("10!:", math.factorial(10))
print("Tavan 4.2:", math.ceil(4.2), "Taban 4.8:", math.floor(4.8))
