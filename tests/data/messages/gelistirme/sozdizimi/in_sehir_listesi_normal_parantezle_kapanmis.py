sehirler = ["Ankara", "İstanbul", "İzmir")
sehir = input("Hangi şehirde yaşıyorsun? ")
if sehir in sehirler:
    print("Büyükşehirde yaşıyorsun.")
else:
    print("Listede yok.")
