sehirler = ["Ankara", "İstanbul", "İzmir"]
ilk = sehirler[0]
son = sehirler[len(sehirler)]
print("İlk:", ilk, "Son:", son)
