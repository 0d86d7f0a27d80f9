nokta = (1, 2)
match nokta:
    case (x, y):
        print(x)
