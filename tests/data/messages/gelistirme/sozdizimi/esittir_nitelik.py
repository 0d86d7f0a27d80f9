class K:
    deger = 1
if K.deger = 1:
    print('bir')
