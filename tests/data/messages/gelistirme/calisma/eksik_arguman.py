def alan(en, boy):
    return en * boy
print(alan(3))
