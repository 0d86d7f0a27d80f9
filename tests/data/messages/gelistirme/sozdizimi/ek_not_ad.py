not = int(input('Notun: '))
if not >= 50:
    print('Geçtin')
