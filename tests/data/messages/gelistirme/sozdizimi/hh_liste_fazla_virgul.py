şehirler = ["İstanbul", "Ankara",, "İzmir", "Bursa"]
aranan = input("Hangi şehri arıyorsunuz? ")
if aranan in şehirler:
    print(aranan, "listede", şehirler.index(aranan) + 1, ". sırada.")
else:
    print(aranan, "listede yok.")
