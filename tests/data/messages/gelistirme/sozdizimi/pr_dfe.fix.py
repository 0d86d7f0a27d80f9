def selam():
    print('selam')
selam()
