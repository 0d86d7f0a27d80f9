def selam():
    print('Merhaba')
selam()
