yas = int(input("Yaşınız: "))
bilet = 60
if yas < 12:
    print("Çocuk bileti: indirimli")
    bilet = bilet / 2
else:
    print("Tam bilet")
print("Bilet ücreti:", bilet, "TL")
print("İyi seyirler!")
