sozluk = {
    'elma': 'apple',
    'kitap': 'book',
    'okul': 'school',
}
kelime = input('Kelime: ')
print(sozluk.get(kelime, '?'))
