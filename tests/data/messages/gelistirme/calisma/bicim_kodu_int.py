adet = 5
print('{:s}'.format(adet))
