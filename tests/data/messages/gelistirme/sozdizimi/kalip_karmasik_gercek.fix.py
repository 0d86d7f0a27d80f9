z = 1 + 2j
match z:
    case 1 + 2j:
        print('eşit')
