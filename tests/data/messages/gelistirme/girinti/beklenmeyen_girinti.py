ad = 'Ali'
    print(ad)
