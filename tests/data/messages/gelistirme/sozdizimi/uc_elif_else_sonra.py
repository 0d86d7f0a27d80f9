not_ = int(input('Not: '))
if not_ >= 85:
    print('Pekiyi')
else:
    print('Pekiyi değil')
elif not_ >= 70:
    print('İyi')
