ogrenci_no = '00123'
print('No:', ogrenci_no)
