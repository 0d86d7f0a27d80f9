not_ = int(input('Sınav notu: '))
devam = int(input('Devam yüzdesi: '))
if not_ >= 50 ve devam >= 70:
    print('Geçti')
