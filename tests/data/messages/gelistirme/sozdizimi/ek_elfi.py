puan = int(input('Puan: '))
if puan >= 85:
    print('Pekiyi')
elfi puan >= 70:
    print('İyi')
else:
    print('Geliştirilmeli')
