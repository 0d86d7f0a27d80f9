def selamla(*isimler):
    if not isimler:
        isimler = ("Misafir",)
    for isim in isimler:
        print("Merhaba", isim + "!")

ad = input("Adın ne? ")
selamla(ad, "Ayşe")
selamla()
