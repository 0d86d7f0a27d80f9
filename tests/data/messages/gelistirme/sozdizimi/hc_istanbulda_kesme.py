sehir = input("Hangi şehirde yaşıyorsun? ")
if sehir == "İstanbul":
    print('İstanbul'da trafik çok yoğun.')
else:
    print(sehir + " güzel bir şehir.")
