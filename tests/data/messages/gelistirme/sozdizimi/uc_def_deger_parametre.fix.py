def dikdortgen_alan(en, boy):
    return en * boy
print(dikdortgen_alan(5, 3))
