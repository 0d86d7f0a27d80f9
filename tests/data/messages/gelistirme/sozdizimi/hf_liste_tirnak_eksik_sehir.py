sehirler = ["Ankara", "İzmir, "Bursa", "Konya"]
aranan = input("Şehir: ")
if aranan in sehirler:
    print(aranan, "listede var, sırası:", sehirler.index(aranan) + 1)
else:
    print(aranan, "listede yok")
