ad = 'a'
f'{ad}' = 1
print(ad)
