cevap = input()
if cevap == 'evet':
    print('Tamam')
