a = int(input('Not: '))
if a < 0 or a > 100:
    print('Geçersiz not')
