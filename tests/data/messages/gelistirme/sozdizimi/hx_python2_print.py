isim = input("İsminiz: ")
print "Merhaba", isim
print("İsminiz", len(isim), "harfli.")
print("İlk harf:", isim[0])
print("Son harf:", isim[-1])
