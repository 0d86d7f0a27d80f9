nokta = [1]
match nokta:
    case [x]:
        print(x)
