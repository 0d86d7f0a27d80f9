def dikdortgen_alan(en, boy):
    return en * boy
print(dikdortgen_alan(3, 5))
