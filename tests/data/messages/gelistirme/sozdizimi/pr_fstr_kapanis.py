a = 2
print(f'Toplam: {a + 1')
