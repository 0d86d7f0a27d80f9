print("Adınızı küçük harfle yazsanız da düzeltirim.")
isim = input("Adınızı girin: ")
isim = isim[0].upper() + isim[1:]
print("Merhaba", isim)
