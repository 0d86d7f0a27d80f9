for harf in 'abc':
    print(harf)
