def carpim_tablosu(n):
    for i in range(1, n + 1):
    	print(i, 'x', n, '=', i * n)
        print('-' * 10)
carpim_tablosu(int(input('Sayı: ')))
