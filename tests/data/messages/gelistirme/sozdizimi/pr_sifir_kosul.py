x = int(input())
if x == 05:
    print('beş')
