def dis():
    x = 0
    def ic():
        nonlocal x
        x: int = 1
    ic()
dis()
