sicaklik = int(input("Hava kaç derece? "))
if sicaklik > 25:
    print("Hava sıcak, şort giy.")
else:
    print("Hava serin, mont al.")
print("İyi günler!")
