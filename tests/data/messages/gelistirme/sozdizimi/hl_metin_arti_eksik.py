ad = input("Adınız: ")
bakiye = int(input("Bakiye: "))
mesaj = ("Sayın " + ad +
         ", bakiyeniz " + str(bakiye)
         " TL'dir.")
print(mesaj)
print("Mesaj uzunluğu:", len(mesaj))
