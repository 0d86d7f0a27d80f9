nokta = (1, 2)
match nokta:
    case (x, x):
        print(x)
