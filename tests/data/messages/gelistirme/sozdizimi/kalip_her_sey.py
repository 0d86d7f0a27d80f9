renk = input()
match renk:
    case kirmizi:
        print('dur')
    case 'yesil':
        print('geç')
