def selam(ad):
    print('Merhaba', ad)
selam(ad='Ali')
