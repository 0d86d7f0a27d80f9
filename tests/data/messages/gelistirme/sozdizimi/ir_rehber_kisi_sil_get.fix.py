rehber = {"Ali": "0532 111 22 33", "Ayşe": "0544 222 33 44"}
isim = input("Silinecek kişi: ")
if isim in rehber:
    del rehber[isim]
    print(isim, "rehberden silindi.")
else:
    print("Rehberde böyle biri yok.")
print(rehber)
