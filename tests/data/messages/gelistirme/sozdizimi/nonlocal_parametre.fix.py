def dis():
    x = 0
    def ic(y):
        nonlocal x
    ic(1)
dis()
