nokta = [1]
match nokta:
    case [x] | y:
        print(x)
