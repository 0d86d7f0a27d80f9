def dikdortgen_alani(en boy):
    return en * boy

print("Alan:", dikdortgen_alani(4, 6))
print("Alan:", dikdortgen_alani(2.5, 3))
