def selam(ad):
    print('Merhaba', ad)
selam(isim='Ali')
