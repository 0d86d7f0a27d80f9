isim = input("Adınız nedir? ")
soyisim = input("Soyadınız nedir? ")
mesaj = "Merhaba " isim + " " + soyisim + "!"
print(mesaj)
print("Adınız", len(isim), "harften oluşuyor.")
