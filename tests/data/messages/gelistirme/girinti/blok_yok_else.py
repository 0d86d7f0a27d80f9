x = 0
if x > 0:
    print('artı')
else:
print('değil')
