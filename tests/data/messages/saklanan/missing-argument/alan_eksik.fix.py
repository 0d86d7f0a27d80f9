def alan(en, boy):
    return en * boy

print("Kare alanı:", alan(5, 5))
