def selamla(ad):
    '''Kişiyi adıyla selamlar.'''
    print("Merhaba,", ad + "!")

selamla(input("Adın: "))
