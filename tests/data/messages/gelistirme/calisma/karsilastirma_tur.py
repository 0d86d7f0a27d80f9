yas = input()
if yas > 18:
    print('yetişkin')
