x = 2
match x:
    case 2:
        print('iki')
