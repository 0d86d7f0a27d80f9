dogru = True
print(f'Sonuç: {not dogru}')
