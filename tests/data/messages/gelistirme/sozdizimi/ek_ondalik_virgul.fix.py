boy = float(input('Boy (m): '))
if boy > 1.80:
    print('Uzun boylu')
