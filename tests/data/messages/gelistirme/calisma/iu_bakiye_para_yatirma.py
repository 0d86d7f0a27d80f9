bakiye = 150.0
yatirilan = input("Yatırılacak tutar: ")
bakiye = bakiye + yatirilan
print(f"Yeni bakiyeniz: {bakiye} TL")
