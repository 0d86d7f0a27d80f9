def kart_yazdir(ad, **bilgiler):
    print("Ad:", ad)
    for anahtar, deger in bilgiler.items():
        print(f"{anahtar}: {deger}")

isim = input("Adınız: ")
sehir = input("Şehriniz: ")
kart_yazdir(isim, sehir=sehir, sinif="9-B")
kart_yazdir("Misafir")
