kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (m): "))
vki = kilo / (boy * boy)
if vki < 25:
    print("Normal kilodasınız.")
else:
    print("Fazla kilolusunuz.")
print("VKİ:", round(vki, 2))
