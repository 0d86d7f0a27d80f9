ogrenci = {'ad': 'Elif', 'yas': 16}
print(ogrenci['ad'], ogrenci['yas'])
