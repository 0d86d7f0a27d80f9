dogru = True
print(f'Sonuç: {!dogru}')
