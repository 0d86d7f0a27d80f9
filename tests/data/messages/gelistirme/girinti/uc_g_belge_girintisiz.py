def alan(r):
"""Dairenin alanını hesaplar."""
    return 3.14 * r * r
print(alan(float(input('Yarıçap: '))))
