def kareler_listesi(adet):
    kareler = []
    for i in range(adet):
        kareler.append((i + 1) ** 2)
    return kareler


adet = int(input("Kaç sayının karesi yazılsın? "))
liste = kareler_listesi(adet)
print("Kareler:", liste)
print("Kareler toplamı:", sum(liste))
