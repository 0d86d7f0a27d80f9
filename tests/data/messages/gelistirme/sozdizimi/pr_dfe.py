dfe selam():
    print('selam')
selam()
