def selam(ad='Ali', soyad):
    print(ad, soyad)
selam('Ayşe', 'Kaya')
