for harf 'abc':
    print(harf)
