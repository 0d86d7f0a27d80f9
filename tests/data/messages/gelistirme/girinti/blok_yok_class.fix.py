class Kedi:
    ad = 'Tekir'
print(Kedi.ad)
