with open('v.txt', 'w') as d:
    d.write('a')
print('tamam')
