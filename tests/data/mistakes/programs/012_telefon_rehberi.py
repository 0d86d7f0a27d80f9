rehber = {"Ali": "0532 111 22 33", "Zeynep": "0544 222 33 44"}
rehber["Can"] = "0555 333 44 55"
for isim, numara in rehber.items():
    print(isim + ": " + numara)
aranan = "Zeynep"
if aranan in rehber:
    print(aranan, "bulundu:", rehber[aranan])
print("Kişi sayısı:", len(rehber))
