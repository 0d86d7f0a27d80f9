sesliler = 'aeıioöuü'
harf = input('Harf: ')
if harf is not in sesliler:
    print('Sessiz harf')
