metin = 'a b'
print(metin.split(' '))
