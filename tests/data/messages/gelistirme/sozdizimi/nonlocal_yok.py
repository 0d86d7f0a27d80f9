def dis():
    def ic():
        nonlocal toplam
        toplam = 1
    ic()
dis()
