def selamla(ad):
    print("Merhaba", ad)

selamla("Ali")
selamla("Veli")
