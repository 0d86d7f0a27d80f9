ad = 'Ece'
print(f'{len(ad)}')
