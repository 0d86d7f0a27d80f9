takim = [('Burak', 1.82), ('İpek', 1.68), ('Tolga', 1.75)]
takim.sort(key=lambda k k[1])
print(takim[0][0], 'en kısa')
