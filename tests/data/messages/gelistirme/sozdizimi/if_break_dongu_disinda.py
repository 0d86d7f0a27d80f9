rehber = {"Ali": "111", "Ayşe": "222", "Can": "333"}
numara = input("Numara: ")
bulunan = "bilinmiyor"
for ad, tel in rehber.items():
    if tel == numara:
        bulunan = ad
break
print("Numara sahibi:", bulunan)
