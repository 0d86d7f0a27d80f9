fiyatlar = {"kalem": 15, "defter": 40, "silgi": 8, "cetvel": 20}
sepet = ["defter", "kalem", "boya", "silgi"]
toplam = 0

for urun in sepet:
    if urun in fiyatlar:
        toplam = toplam + fiyatlar[urun]
    else:
        print(urun, "mağazada yok!")
      print(urun, "kontrol edildi")

print("Ödenecek tutar:", toplam, "TL")
