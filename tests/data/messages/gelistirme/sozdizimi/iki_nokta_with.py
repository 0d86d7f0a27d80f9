with open('veri.txt', 'w') as dosya
    dosya.write('a')
print('tamam')
