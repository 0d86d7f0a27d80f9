x = int(input())
print('çift' if x % 2 = 0 else 'tek')
