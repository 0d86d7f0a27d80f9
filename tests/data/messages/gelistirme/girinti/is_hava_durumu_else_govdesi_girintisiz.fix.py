sicaklik = int(input("Hava kaç derece? "))
if sicaklik > 25:
    print("Hava sıcak, şort giyebilirsin.")
else:
    print("Hava serin, ceketini al.")
print("İyi günler!")
