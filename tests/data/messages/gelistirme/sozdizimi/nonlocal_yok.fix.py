def dis():
    toplam = 0
    def ic():
        nonlocal toplam
        toplam = 1
    ic()
dis()
