def dikdortgen_alani(en, boy):
    return en * boy

en = int(input("En: "))
boy = int(input("Boy: "))
print("Alan:", dikdortgen_alani(en, boy))
