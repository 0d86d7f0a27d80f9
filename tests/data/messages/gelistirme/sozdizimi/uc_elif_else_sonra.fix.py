not_ = int(input('Not: '))
if not_ >= 85:
    print('Pekiyi')
elif not_ >= 70:
    print('İyi')
else:
    print('Pekiyi değil')
