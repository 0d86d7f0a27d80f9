komut = input()
match komut:
    case 'dur':
        print('durdu')
    case _:
        print('bilinmiyor')
