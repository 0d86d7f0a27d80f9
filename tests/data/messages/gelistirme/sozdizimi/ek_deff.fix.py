def selamla(ad):
    print('Merhaba', ad)
selamla('Deniz')
