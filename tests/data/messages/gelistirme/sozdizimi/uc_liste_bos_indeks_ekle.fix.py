alisveris = []
urun = input('Ürün: ')
alisveris.append(urun)
print(alisveris)
