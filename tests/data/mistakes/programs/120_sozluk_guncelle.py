envanter = {"kılıç": 1, "iksir": 3}
bulunanlar = ["iksir", "kalkan", "iksir", "ok"]
for esya in bulunanlar:
    if esya in envanter:
        envanter[esya] += 1
    else:
        envanter[esya] = 1
for esya, adet in envanter.items():
    print(esya, "x", adet)
