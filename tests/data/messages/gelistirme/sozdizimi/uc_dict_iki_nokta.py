ogrenci = dict(ad: 'Selin', sinif: '10-B', no: 245)
print(ogrenci['ad'], ogrenci['no'])
