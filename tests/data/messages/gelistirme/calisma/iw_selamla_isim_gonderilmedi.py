def selamla(isim):
    print("Hoş geldin " + isim + "!")

isim = input("İsminiz nedir? ")
selamla()
print("Programa başlayabiliriz.")
