deff selamla(ad):
    print('Merhaba', ad)
selamla('Deniz')
