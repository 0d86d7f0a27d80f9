print(Hoş geldiniz')
ad = input('Adınız: ')
print(ad)
