def toplama(a, b):
    return a + b

def cikarma(a, b):
    # buraya sonra yazacağım

print("5 + 3 =", toplama(5, 3))
