toplam = 0
for i in range(int(input('Kaç sayı? '))):
    toplam += int(input('Sayı: '))
  print('Toplam:', toplam)
