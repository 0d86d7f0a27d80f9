fiyat = int(input("Fiyat: "))
indirim = 20
son_fiyat = fiyat - indirim
print("İndirim:", indirim, "TL")
print("İndirimli fiyat:", son_fiyat, "TL")
