komut = input()
match komut:
    case 'dur' as _:
        print('durdu')
