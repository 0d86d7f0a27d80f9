# Üçün katları
for i in range(1, 4):
    print(i * 3)
print('Bitti')
