rehber = {"Ahmet": "0532 111 22 33", "Gül": "0544 999 88 77")
isim = input("Kimin numarası? ")
if isim in rehber:
    print(f"{isim}: {rehber[isim]}")
else:
    print("Bu kişi rehberde yok.")
