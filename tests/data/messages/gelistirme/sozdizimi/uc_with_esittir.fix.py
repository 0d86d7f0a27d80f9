with open('notlar.txt', 'w') as dosya:
    dosya.write('Matematik: 85\n')
print('Kaydedildi')
