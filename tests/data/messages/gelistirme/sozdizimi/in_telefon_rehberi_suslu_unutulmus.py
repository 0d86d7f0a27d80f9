rehber = "Ali": "555 1234", "Ayşe": "555 9876"}
isim = input("Kimin numarası? ")
if isim in rehber:
    print(isim, "numarası:", rehber[isim])
else:
    print("Bu kişi rehberde yok.")
