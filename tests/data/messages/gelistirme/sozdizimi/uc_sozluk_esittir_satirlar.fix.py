kitap = {
    'ad': 'Saatleri Ayarlama Enstitüsü',
    'yazar': 'Ahmet Hamdi Tanpınar',
    'sayfa': 382
}
print(kitap['yazar'])
