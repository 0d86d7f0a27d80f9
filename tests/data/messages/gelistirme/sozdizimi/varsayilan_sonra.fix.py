def selam(soyad, ad='Ali'):
    print(ad, soyad)
selam('Ayşe', 'Kaya')
