şehirler = ["İstanbul", "Ankara", "İzmir", "Bursa", "Antalya"]
print("Listede", len(şehirler), "şehir var.")
ilk = şehirler[0]
son = şehirler[len(şehirler) - 1]
print("İlk şehir:", ilk)
print("Son şehir:", son)
şehirler.sort()
print("Alfabetik ilk şehir:", şehirler[0])
