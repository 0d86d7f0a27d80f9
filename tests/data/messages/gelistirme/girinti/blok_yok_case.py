k = input()
match k:
    case 'a':
    print('a')
