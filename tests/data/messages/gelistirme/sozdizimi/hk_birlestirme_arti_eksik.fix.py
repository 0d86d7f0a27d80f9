# Selamlama mesajı oluşturma
isim = input("Adın ne? ")
selam = "Merhaba " + isim + "!"
print(selam)
print("Uzunluk:", len(selam))
