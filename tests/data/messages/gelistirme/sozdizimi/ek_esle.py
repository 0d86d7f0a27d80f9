yas = int(input())
if yas >= 18:
    print('Ehliyet alabilirsin')
esle:
    print('Henüz alamazsın')
