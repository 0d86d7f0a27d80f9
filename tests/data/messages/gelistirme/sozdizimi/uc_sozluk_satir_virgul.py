fiyatlar = {
    'çay': 5,
    'kahve': 15
    'su': 3,
}
urun = input('Ürün: ')
print(fiyatlar.get(urun, 0), 'TL')
