try:
    yas = int(input('Yaşın: '))
except ValueError, hata:
    print('Hata:', hata)
    yas = 0
print(yas)
