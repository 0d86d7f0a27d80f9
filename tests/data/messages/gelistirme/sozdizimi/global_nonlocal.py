def dis():
    x = 1
    def ic():
        global x
        nonlocal x
    ic()
dis()
