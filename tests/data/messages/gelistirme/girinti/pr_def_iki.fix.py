def selam(ad):
    print('Merhaba', ad)
    print('Hoş geldin')
selam('Ali')
