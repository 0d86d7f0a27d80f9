n = int(input('Kaç yıldız? '))
for i in range(n):
    print('*', end='')
print()
