def selamla(isim):
    print("Merhaba", isim + "!")

ad = input("Adınız: ")
selamla(ad)
selamla("Öğretmenim")
