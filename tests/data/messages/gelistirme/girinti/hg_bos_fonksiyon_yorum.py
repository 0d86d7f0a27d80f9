def selamla(isim):
    # buraya sonra yazacağım

def topla(a, b):
    return a + b

selamla("Ali")
print("Toplam:", topla(3, 4))
