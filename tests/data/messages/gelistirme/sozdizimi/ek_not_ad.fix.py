not_ = int(input('Notun: '))
if not_ >= 50:
    print('Geçtin')
