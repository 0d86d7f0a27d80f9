not_ = int(input('Notu gir: '))
print('Ali'nin notu:', not_)
