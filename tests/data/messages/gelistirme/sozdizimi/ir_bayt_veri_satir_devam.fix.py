veri = (b"ad=Ali;"
        b"yas=15;"
        b"sehir=Izmir")
print("Gönderilecek veri:", veri)
print("Uzunluk:", len(veri), "bayt")
for parca in veri.split(b";"):
    print(parca.decode())
