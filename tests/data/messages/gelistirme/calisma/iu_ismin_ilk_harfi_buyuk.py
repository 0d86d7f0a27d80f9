print("Adınızı küçük harfle yazsanız da düzeltirim.")
isim = input("Adınızı girin: ")
isim[0] = isim[0].upper()
print("Merhaba", isim)
