def dis():
    x = 0
    def ic(x):
        nonlocal x
    ic(1)
dis()
