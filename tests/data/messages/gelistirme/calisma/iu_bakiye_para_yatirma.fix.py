bakiye = 150.0
yatirilan = float(input("Yatırılacak tutar: "))
bakiye = bakiye + yatirilan
print(f"Yeni bakiyeniz: {bakiye} TL")
