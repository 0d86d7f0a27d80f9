ad = input()
print('Merhaba ' + ad + '!')
