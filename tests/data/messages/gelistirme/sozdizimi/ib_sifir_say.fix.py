sayilar = [0, 4, 0, 7, 2, 0, 9]
sifirlar = 0
for s in sayilar:
    if s == 0:
        sifirlar = sifirlar + 1
print("Listede", sifirlar, "tane sıfır var")
