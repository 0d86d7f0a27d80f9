yas = int(input())
if yas >= 18:
    print('Ehliyet alabilirsin')
else:
    print('Henüz alamazsın')
