def topla(a, b):
    return a + b


def carp(a, b):
    return a * b


x = 12
y = 7
print("Toplam:", topla(x, y))
print("Çarpım:", carp(x, y))
print("İkisinin toplamının karesi:", carp(topla(x, y), topla(x, y)))
