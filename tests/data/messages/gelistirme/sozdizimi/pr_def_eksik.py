selam():
    print('selam')
selam()
