isim = "Ayşe"
yas = 12
print("Merhaba " + isim + ", yaşın " + yas)
