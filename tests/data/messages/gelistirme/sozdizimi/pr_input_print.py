ad = input('Ad: ') print(ad)
