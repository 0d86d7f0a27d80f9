kelime = input('Bir kelime: ')
print('İlk üç harf:', kelime[0 3])
