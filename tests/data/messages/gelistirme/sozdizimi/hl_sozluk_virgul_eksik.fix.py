fiyatlar = {
    "elma": 12,
    "armut": 15,
    "muz": 30,
}
urun = input("Ürün: ")
adet = int(input("Adet: "))
if urun in fiyatlar:
    print("Tutar:", fiyatlar[urun] * adet)
else:
    print("Böyle bir ürün yok")
