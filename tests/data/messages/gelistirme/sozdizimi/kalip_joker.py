komut = input()
match komut:
    case _:
        print('bilinmiyor')
    case 'dur':
        print('durdu')
