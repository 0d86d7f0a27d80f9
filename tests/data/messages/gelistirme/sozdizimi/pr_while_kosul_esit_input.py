sifre = ''
while sifre = '1234':
    sifre = input()
print('tamam')
