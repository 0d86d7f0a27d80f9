is = input('Mesleğiniz: ')
print('Mesleğiniz:', is)
