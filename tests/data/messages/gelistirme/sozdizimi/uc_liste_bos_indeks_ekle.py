alisveris = []
urun = input('Ürün: ')
alisveris[] = urun
print(alisveris)
