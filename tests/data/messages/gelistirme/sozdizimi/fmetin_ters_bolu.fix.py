adlar = ['a', 'b']
print('\n'.join(adlar))
