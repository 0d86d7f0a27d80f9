sehirler = ["Ankara", "İzmir", "Bursa")
for sehir in sehirler:
    print(sehir)
