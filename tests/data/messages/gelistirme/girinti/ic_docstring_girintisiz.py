def daire_alani(r):
"""Yarıçapı verilen dairenin alanını döndürür."""
    return 3.14 * r * r

yaricap = float(input("Yarıçap: "))
print("Alan:", daire_alani(yaricap))
