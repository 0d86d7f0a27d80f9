hava = {'pazartesi': 18, 'salı': 21, 'çarşamba': 16}
gun = input('Hangi gün? ')
if gun in hava:
    print(f'{gun} günü sıcaklık {hava[gun]} derece')
else:
    print(f'Pazartesi sıcaklığı: {hava['pazartesi']} derece')
