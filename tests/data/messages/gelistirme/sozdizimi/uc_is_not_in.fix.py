sesliler = 'aeıioöuü'
harf = input('Harf: ')
if harf not in sesliler:
    print('Sessiz harf')
