def dis():
    x = 1
    def ic():
        print(x)
        nonlocal x
    ic()
dis()
