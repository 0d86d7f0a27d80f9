sehirler = ["Ankara", "İstanbul", "İzmir"]
ilk = sehirler[0]
son = sehirler[len(sehirler) - 1]
print("İlk:", ilk, "Son:", son)
