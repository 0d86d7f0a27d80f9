n = int(input('Boyut: '))
for i in range(n): for j in range(n): print(i * j, end=' ')
print()
