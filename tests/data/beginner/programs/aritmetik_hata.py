def karekok(sayi):
    if sayi < 0:
        raise ArithmeticError("Negatif sayının karekökü alınamaz")
    return sayi ** 0.5

print(karekok(-4))
