# Yüzde 10 indirim
tutar = float(input("Tutar: "))
indirim = tutar * 0.1
print("İndirimli tutar:", tutar - indirim)
print("İndirim miktarı:", indirim)
