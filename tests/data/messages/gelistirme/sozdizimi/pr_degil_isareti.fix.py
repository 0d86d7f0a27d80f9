x = False
if not x:
    print('yanlış')
