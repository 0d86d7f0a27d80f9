sayi = 1
match sayi:
    case 1 as 5:
        print(sayi)
