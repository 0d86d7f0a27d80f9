with open('v.txt', 'w') as d:
    pass
print('a')
