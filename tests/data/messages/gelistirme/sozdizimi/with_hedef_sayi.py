with open('v.txt', 'w') as 1:
    pass
print('a')
