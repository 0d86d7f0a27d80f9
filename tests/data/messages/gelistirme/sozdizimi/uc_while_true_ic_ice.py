for tur in range(2):
    if tur == 0:
        while True
            cevap = input('Çıkış için q: ')
            if cevap == 'q':
                break
print('Bitti')
