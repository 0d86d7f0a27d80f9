ad = input("Adın: ")
puan = int(input("Puanın: "))
mesaj = "Sayın " + ad " puanınız: " + str(puan)
print(mesaj)
