sekerler = 20
cocuk = 0
print(sekerler // cocuk)
