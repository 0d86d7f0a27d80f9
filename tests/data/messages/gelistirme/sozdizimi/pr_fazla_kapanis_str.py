a = 5
print('Sonuç: ' + str(a)) + '!')
