sehirler = ["Ankara" "İzmir", "Bursa" "Adana"]
print(sehirler)
liste = [1 2 3]
