def dis():
    x = 0
    def ic():
        nonlocal x
        x = 1
    ic()
dis()
