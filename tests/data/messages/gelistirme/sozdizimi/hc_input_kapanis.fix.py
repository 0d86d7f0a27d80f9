adet = int(input("Kaç bilet? "))
fiyat = 150
print("Ödenecek tutar:", adet * fiyat, "TL")
print("Görüşürüz!")
