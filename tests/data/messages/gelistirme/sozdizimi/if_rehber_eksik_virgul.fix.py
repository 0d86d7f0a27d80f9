rehber = {
    "Ali": "0532 111 22 33",
    "Ayşe": "0541 222 33 44",
    "Mehmet": "0505 333 44 55",
}
ad = input("Kimin numarası? ")
if ad in rehber:
    print(ad, ":", rehber[ad])
else:
    print("Rehberde yok")
