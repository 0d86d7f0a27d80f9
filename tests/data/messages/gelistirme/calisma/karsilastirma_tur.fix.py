yas = input()
if int(yas) > 18:
    print('yetişkin')
