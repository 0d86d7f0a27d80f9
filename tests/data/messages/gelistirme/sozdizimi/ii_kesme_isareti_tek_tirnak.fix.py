sehirler = ["Ankara", "İzmir", "Bursa"]
for sehir in sehirler:
    print(sehir, "Türkiye'nin bir şehridir.")
print('Toplam', len(sehirler), 'şehir var.')
print('İlk şehir:', sehirler[0])
