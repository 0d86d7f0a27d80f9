def alan_hesapla(en, boy):
    return en * boy

en = float(input("Odanın eni: "))
boy = float(input("Odanın boyu: "))
print(f"Odanın alanı {alan_hesapla(en, boy)} metrekare.")
