x = 2
match x:
    case 1 + 1:
        print('iki')
