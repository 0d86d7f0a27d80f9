ogrenciler = [('Ayşe', 85), ('Mehmet', 72), ('Çağrı', 91)]
sirali = sorted(ogrenciler, key: lambda o: o[1])
for ad, puan in sirali:
    print(ad, puan)
