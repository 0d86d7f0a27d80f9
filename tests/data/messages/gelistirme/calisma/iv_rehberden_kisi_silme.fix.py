rehber = {"Ayşe": "0532 111 22 33", "Mehmet": "0544 222 33 44", "Zeynep": "0555 333 44 55"}
silinecek = input("Silinecek kişi: ")
for isim in rehber:
    if isim.lower() == silinecek.lower():
        del rehber[isim]
        print(isim, "rehberden silindi.")
        break
print("Rehberde", len(rehber), "kişi kaldı.")
