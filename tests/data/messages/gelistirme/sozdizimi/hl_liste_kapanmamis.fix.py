sehirler = ["Ankara",
            "İzmir",
            "Bursa"]
aranan = input("Şehir: ")
if aranan in sehirler:
    print(aranan, "listede,", sehirler.index(aranan) + 1, ". sırada")
else:
    print(aranan, "listede yok")
