yas = -3
assert yas >= 0, "Yaş negatif olamaz"
print(yas)
