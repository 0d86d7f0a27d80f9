sehirler = ['Ankara', 'İzmir", 'Bursa', 'Antalya', 'Trabzon']
plakalar = [6, 35, 16, 7, 61]
aranan = input("Plakasını öğrenmek istediğiniz şehir: ")
bulundu = False
for i in range(len(sehirler)):
    if sehirler[i] == aranan:
        print(aranan, "plakası:", plakalar[i])
        bulundu = True
if not bulundu:
    print("Bu şehir listede yok.")
