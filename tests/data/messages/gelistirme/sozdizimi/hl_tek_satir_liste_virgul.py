hedefler = [100, 150 200]
satislar = [
    120,
    90,
    210,
]
carpan = int(input("Çarpan: "))
for h, s in zip(hedefler, satislar):
    if s * carpan >= h:
        print(s * carpan, ">=", h, "tamam")
    else:
        print(s * carpan, "<", h, "eksik")
