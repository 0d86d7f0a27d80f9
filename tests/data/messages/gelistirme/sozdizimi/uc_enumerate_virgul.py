adlar = input('Adlar: ').split()
for sira ad in enumerate(adlar, 1):
    print(sira, ad)
