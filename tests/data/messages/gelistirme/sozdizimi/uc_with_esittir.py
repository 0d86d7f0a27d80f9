with dosya = open('notlar.txt', 'w'):
    dosya.write('Matematik: 85\n')
print('Kaydedildi')
