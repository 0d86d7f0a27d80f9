def dis():
    x = 1
    def ic():
        nonlocal x
    ic()
dis()
