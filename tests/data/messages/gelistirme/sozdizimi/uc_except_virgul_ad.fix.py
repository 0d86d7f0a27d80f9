try:
    yas = int(input('Yaşın: '))
except ValueError as hata:
    print('Hata:', hata)
    yas = 0
print(yas)
