x = int('5')
if x == 5:
    print('beş')
