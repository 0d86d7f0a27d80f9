z = 1 + 2j
match z:
    case 2j + 1:
        print('eşit')
