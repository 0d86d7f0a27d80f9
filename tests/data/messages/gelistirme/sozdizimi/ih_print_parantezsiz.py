isim = input("İsminiz: ")
tekrar = int(input("Kaç kez yazılsın? "))
print "Merhaba " + isim
print((isim + " ") * tekrar)
print("Bitti.")
