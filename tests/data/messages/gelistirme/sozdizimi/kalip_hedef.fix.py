sayi = 1
match sayi:
    case 1 as b:
        print(sayi)
