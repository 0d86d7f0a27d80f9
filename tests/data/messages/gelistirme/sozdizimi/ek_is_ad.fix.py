meslek = input('Mesleğiniz: ')
print('Mesleğiniz:', meslek)
