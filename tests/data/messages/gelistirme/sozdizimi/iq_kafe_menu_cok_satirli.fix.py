menu = {
    "çay": 10,
    "kahve": 25,
    "limonata": 30,
}
secim = input("Ne içersiniz? ")
print("Fiyatı:", menu.get(secim, 0), "TL")
