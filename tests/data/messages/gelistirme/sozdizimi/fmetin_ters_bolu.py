adlar = ['a', 'b']
print(f'{"\n".join(adlar)}')
