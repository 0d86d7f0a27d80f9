sehirler = ['Ankara', 'İzmir',
            'Bursa', 'Konya']
for sehir in sehirler:
    print(sehir)
