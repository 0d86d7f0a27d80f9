"""
Ödev 3: Vücut kitle indeksi hesaplama
Hazırlayan: Deniz
"""
kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (m): "))
vki = kilo / boy ** 2
print("VKİ:", round(vki, 1))
