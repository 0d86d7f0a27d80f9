def ortalama(a, b):
	toplam = a + b
    return toplam / 2
print(ortalama(4, 6))
