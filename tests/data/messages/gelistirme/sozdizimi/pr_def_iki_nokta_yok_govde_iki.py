def selam(ad)
    print('Merhaba', ad)
selam('Ece')
