ogrenci_no = 0123
print(ogrenci_no)
