def selamla(isim):
    print("Hoş geldin " + isim + "!")

isim = input("İsminiz nedir? ")
selamla(isim)
print("Programa başlayabiliriz.")
