metin = "Python kolay bir dildir ve Python ile oyun yapılır"
aranan = "Python"
konum = metin.find(aranan)
adet = metin.count(aranan)
print(aranan, "ilk olarak", konum, ". karakterde")
print("Toplam", adet, "kez geçiyor")
print(metin.replace(aranan, "Piton"))
