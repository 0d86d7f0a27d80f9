def dikdortgen_alan(5, 3):
    return 5 * 3
print(dikdortgen_alan(5, 3))
