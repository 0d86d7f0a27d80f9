kisi = {'ad': 'Burak', 'yas': 16}
print('Kişi bilgileri:')
print(f'Adı: {kisi['ad']}')
if kisi['yas'] < 18:
    print(f"{kisi['ad']} reşit değil.")
