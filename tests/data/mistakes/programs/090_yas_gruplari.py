yaslar = [5, 17, 34, 68, 12, 45, 80, 21]
cocuk = []
yetiskin = []
yasli = []
for yas in yaslar:
    if yas < 18:
        cocuk.append(yas)
    elif yas < 65:
        yetiskin.append(yas)
    else:
        yasli.append(yas)
print("Çocuk:", cocuk)
print("Yetişkin:", yetiskin)
print("Yaşlı:", yasli)
