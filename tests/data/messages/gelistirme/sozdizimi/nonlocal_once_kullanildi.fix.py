def dis():
    x = 1
    def ic():
        nonlocal x
        print(x)
    ic()
dis()
