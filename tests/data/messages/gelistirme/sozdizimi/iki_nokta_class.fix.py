class Ogrenci:
    ad = 'Ayşe'
print(Ogrenci.ad)
