try:
    x = int(input())
except ValueError:
print('sayı değil')
