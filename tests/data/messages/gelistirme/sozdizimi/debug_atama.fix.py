hata_ayikla = False
print('a')
