a = int(input('Not: '))
if a < 0 || a > 100:
    print('Geçersiz not')
