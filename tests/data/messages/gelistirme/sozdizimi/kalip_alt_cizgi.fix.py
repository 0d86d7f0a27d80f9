komut = input()
match komut:
    case 'dur' as k:
        print('durdu')
