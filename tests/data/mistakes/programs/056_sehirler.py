sehirler = {"İstanbul": 15840900, "Ankara": 5782285, "İzmir": 4462056}
toplam_nufus = 0
for sehir, nufus in sehirler.items():
    print(sehir, "nüfusu:", nufus)
    toplam_nufus += nufus
print("Toplam:", toplam_nufus)
print("Şehir sayısı:", len(sehirler))
