a = 2
print('Toplam:',
      a + 1)
print('bitti')
