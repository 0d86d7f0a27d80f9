adet = int(input("Kaç kalem alacaksınız? "))
birim = 12.5
toplam = adet * birim
print("Ödenecek tutar: ", toplam")
print("Teşekkür ederiz.")
