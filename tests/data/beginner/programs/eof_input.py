isim = input("Adın ne? ")
print("Merhaba", isim)
