def selamla(isim):
    print("Merhaba", isim)

def vedalas(isim):
    # bunu sonra yazacağım
    pass

ad = input("Adın ne? ")
selamla(ad)
