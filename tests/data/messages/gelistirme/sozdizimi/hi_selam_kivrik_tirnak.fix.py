# Kullanıcıyı selamla
isim = input("Adın ne? ")
print("Merhaba", isim)
print("Adın", len(isim), "harfli")
print("Tersten:", isim[::-1])
