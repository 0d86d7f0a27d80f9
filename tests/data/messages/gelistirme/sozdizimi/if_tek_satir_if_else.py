rehber = {"Ali": "111", "Ayşe": "222"}
ad = input("Ad: ")
if ad in rehber: print("Numara:", rehber[ad]) else: print("Kayıt yok")
rehber[ad] = rehber.get(ad, "000")
print("Arama bitti")
