x = False
if !x:
    print('yanlış')
